// DS1_X2C_MOD: the frame, the title band, the legend and the reference mark.
//
// Every picture sits in a frame in metres of the sheet: the display less
// its outer margin (and, on the screen, less the fraction kept free below
// it; in the mouse-menu mode the layout's drawing area inside the bars,
// less the margin, with no free fraction), with a title band along its top ("VIRMAT - " and the organisation at
// the left, "- QOR" at the right, the general title between, shrunk to fit
// its room), the XYZ mark near its lower-left corner and a legend box along
// its bottom, right of the mark. Inside, the drawing zone of the output
// (DSC_XC0.. in DS1_X2A_MOD) receives the drawing transformation's
// viewport. In page preview (a plotter driver chosen) the screen's frame
// takes the proportions of the plotter's page.
//
// State: the frame last drawn, the mark and the legend with their positions
// and the legend line count, in the drawing session (EtatCadre). Single
// thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"

namespace DS1_X2C_MOD {

// One legend entry waiting to be laid out: its sample's colour, the
// result family, case and curve kind (-1: no result), its text, and
// whether the text is kept whole (a caption) or is a title that may be cut;
// a line of the legend's own (echantillon false) has no sample.
struct EntreeLegende {
  int icoul = 0, ifam = 0, icase = 0, ikind = -1;
  std::string texte;
  bool entiere = false, echantillon = true;
};

// The frame last drawn (metres of the sheet), the mark and the legend.
struct EtatCadre {
  double DS1_CADRE_XMIN = 0, DS1_CADRE_XMAX = 0, DS1_CADRE_YMIN = 0, DS1_CADRE_YMAX = 0;
  bool DS1_REPERE_VISIBLE = true, DS1_LEGENDE_VISIBLE = true;
  double DS1_X_REPERE = 0.02, DS1_Y_REPERE = 0.02, DS1_REPERE_LONGUEUR = 0.01;
  double DS1_X_LEGENDE = 0.13, DS1_Y_LEGENDE = 0.025, DS1_LEGENDE_MARGE = 0.003, DS1_LEGENDE_PAS = 0.0038;
  int DS1_NB_LIGNES_LEGENDE = 0;
  // A whole redraw lays its legend out once it holds every entry
  // (DS1_LEGENDE_DIFFEREE: the entries wait in DS1_LEGENDE_EN_ATTENTE), so
  // that titles give way to the labels and marks of the entries after them.
  // DS1_LEGENDE_DEBORDEE: an entry written at once (a curve added to the
  // picture) lost part of its label or mark for want of lines; a redraw
  // lays the legend out again.
  bool DS1_LEGENDE_DIFFEREE = false, DS1_LEGENDE_DEBORDEE = false;
  std::vector<EntreeLegende> DS1_LEGENDE_EN_ATTENTE;
  // The entries a full legend last left out, as the console was told them
  // (told again only when they change; empty when all were shown).
  std::string DS1_LEGENDE_OMISES;
};

// Draws the frame of the output being drawn: iopt 1 erases its area first
// and writes the general title, 0 draws over what is there.
void DS1_X2C_DESSINCADRE_ECRITURETITRE(EtatCadre& cadre, DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                                       const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                       DS1_X2_MOD::Etendue& etendue, const DS1_INIT_ENV_MOD::Fenetre& fenetre, int iopt,
                                       CAR_MOD::TabCar& CAR);

// The lines of one legend entry, each accepted by `tient`: its label (the
// component's label, the result family and the case as
// DS1_RENVOICHAINE_FCTVAL gives them in mode 1 for the current problem type,
// runs of blanks closed up; a time-history case shows its number / 10000),
// four blanks, the mark of a case that did not end as computed, then the
// case's title (after " - " when there is a mark). Words go on to the next
// line where the room ends; the label and the mark are always whole (on as
// many lines as they need), the title as far as it goes in `lignes` lines
// (at least 1), cut after a word with "..." on the last. A word alone
// longer than the room is cut inside and goes on on the next line.
std::vector<std::string> DS1_LIGNES_LEGENDE(int ifam, int icase, int ikind, std::string_view mention,
                                            std::string_view titre, std::size_t lignes,
                                            const std::function<bool(std::string_view)>& tient);

// The longest form of texte that `tient` accepts: the whole text, else the
// text cut before a blank, trailing blanks (and a last word of punctuation
// alone, a separator the cut ends on) dropped and "..." added, never
// cut inside its first `garde` characters (what the reader needs whole: a
// legend line's kind and case); a text whose words all pass the room is cut
// inside its last word that fits, "..." marking the cut. When no form fits,
// the first `garde` characters with "..." (the caller shrinks them).
std::string DS1_TEXTE_QUI_TIENT(std::string_view texte, std::size_t garde,
                                const std::function<bool(std::string_view)>& tient);

}  // namespace DS1_X2C_MOD

// One legend entry: a sample in the colour, then its lines
// (DS1_X2C_MOD::DS1_LIGNES_LEGENDE, the nchar characters of texte its
// title; for a result, ikind 0 or more, the mark of a case that did not
// end as computed is the one its stored title begins with; entiere: texte
// is kept whole, on the lines it needs), at most three lines and those left
// in the box; a full box drops the lines that pass it (a label or mark cut
// sets DS1_LEGENDE_DEBORDEE). While the legend is deferred the entry waits
// for DS1_ECRITURE_LEGENDE_DIFFEREE.
void DS1_ECRITURE_LIGNELEGENDE(DS1_X2C_MOD::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue,
                               const XXDS7_PIL_MOD::Postes& postes,
                               const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int icoul, int ifam,
                               int icase, int ikind, int nchar, std::string_view texte, bool entiere = false);
// The legend deferred: the entries written from here wait, none from
// before, until DS1_ECRITURE_LEGENDE_DIFFEREE lays them out together.
void DS1_DEBUT_LEGENDE_DIFFEREE(DS1_X2C_MOD::EtatCadre& cadre);
// The deferred entries laid out together in the lines left: each first
// gets the lines of its label and mark (an entry kept whole, all of it),
// then the titles, in order, the lines left, at most three lines an entry.
// When the labels and marks alone need more lines than the box holds, the
// legend's lines are drawn closer and smaller (down to half) until they
// fit. Past half, the first entries whose labels and marks fit are shown
// and the box's last line names the others, as far as it goes (" ; "
// between them); the console is told them all (warning 2335/1, once for
// the same entries). The deferral ends.
void DS1_ECRITURE_LEGENDE_DIFFEREE(DS1_X2C_MOD::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue,
                                   const XXDS7_PIL_MOD::Postes& postes,
                                   const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);
// The legend box's outline (iopt 0 in the background colour), then the new
// offsets stored; a negative offset switches the legend off.
void DS1_DESSINE_CONTOURLEGENDE(DS1_X2C_MOD::EtatCadre& cadre, const XXDS7_PIL_MOD::Postes& postes,
                                const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double dx, double dy,
                                int iopt);
// The XYZ mark at (x, y) from the frame's lower-left corner, clamped.
void DS1_DESSINEREPEREXYZ(DS1_X2C_MOD::EtatCadre& cadre, const DS1_X2A_MOD::Vue& vue,
                          const XXDS7_PIL_MOD::Postes& postes,
                          const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double& x, double& y);
// No legend line written yet.
void DS1_INIT_NBLIGNELEGENDE(DS1_X2C_MOD::EtatCadre& cadre);
