// GKSC_IMPRESSION_MOD: the printer of the window layer, through PostScript.
//
// The printer is number 0 of the layer: a sheet of paper (a raster of the
// page's pixels at the printer's resolution, white until drawn, see
// GKSC_TRAME_MOD). A document is a PostScript file (DSC 3.0): each page
// ended is the sheet written as one image, one image pixel per page pixel,
// with its distinct colours as an indexed colour space (run-length and
// ASCII85 encoded). Ending the document writes the file and hands it to the
// system spooler (`lp`, else `lpr`, found on PATH) with an argument vector,
// never through a shell, under a time bound; the spooler's exit status is
// checked, and the file is removed once spooled. Without a spooler, or when
// it fails or passes its bound, the file is kept and the console says where.
// A document written through a device or a FIFO (its reader has it) goes to
// no spooler, and the console says so.
//
// There is no dialog: the printer is the destination the program names
// (GKSC_FILE_IMPRESSION, the drawing mode's printer port), else the one
// the environment variable QOR_IMPRIMANTE names, else the spooler's
// default; the orientation 2 turns the page to landscape. The name is
// handed to the spooler as one argument, never read by a shell.
//
// Module data: the paper, the spooler, the destination, the document being
// printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace GKSC_IMPRESSION_MOD {

using Poignee = std::intptr_t;

// Device capability indexes.
constexpr int TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, NUMCOLORS = 24,
              RASTERCAPS = 38, LOGPIXELSX = 88, LOGPIXELSY = 90, SIZEPALETTE = 104;
constexpr int DT_RASPRINTER = 2;
// Printing commands.
constexpr int CMD_DEBUT_PAGE = 1, CMD_FIN_PAGE = 2, CMD_DEBUT_DOC = 10, CMD_FIN_DOC = 11;

struct Papier {
  double LARGEUR_MM = 210, HAUTEUR_MM = 297;  // portrait
  int RESOLUTION = 150;                       // pixels per inch
};
extern Papier GKSC_PAPIER;
// The spooler's program and first arguments (empty: keep the file, print
// nothing); the file name is added last. By default `lp -t "Document GKS"`
// (or `lpr -T`), with `-d` (`-P`) and the destination when one is named.
extern std::vector<std::string> GKSC_SPOULEUR;
// The spooler's destination (queue) of the next documents; empty: the one
// QOR_IMPRIMANTE names, else the spooler's default.
extern std::string GKSC_FILE_IMPRESSION;
// The PostScript file of the document (in the run directory).
extern std::string GKSC_FICHIER_DOCUMENT;
// The spooler's time bound, in seconds: a spooler hands a job on, it does
// not wait for the printer.
constexpr double GKSC_DELAI_SPOULEUR = 60.0;

// The printer's sheet for the paper and orientation (1 portrait, 2
// landscape, other: portrait); its handle (never null: the spooler is
// reached only when the document ends).
Poignee GKSC_CHOISIR_IMPRIMANTE(int dialogue, int orientation);
int GKSC_QL_CAPACITE(int numero, int index);
// Runs one printing command; a positive result, or a negative one after
// the failure text on the console.
int GKSC_COMMANDE_IMPRESSION(int numero, int commande);
// Hands the written file `document` to `spouleur` (its program, found on
// PATH when it has no "/", and its first arguments; the file's name is
// added last), waiting for its end at most `delai` seconds. True once
// spooled, the file then removed; false after the console said why (no
// such program, its failure, its bound passed: it is stopped), the file
// kept.
bool GKSC_SPOULER(const std::vector<std::string>& spouleur, const std::string& document,
                  double delai = GKSC_DELAI_SPOULEUR);
// The PostScript text of a document of the given pages (the sheet's pixels
// as the spooler receives them); shared with the tests.
std::string GKSC_POSTSCRIPT(const std::vector<std::string>& pages, int largeur, int hauteur, int resolution);

}  // namespace GKSC_IMPRESSION_MOD
