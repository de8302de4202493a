// GST_GESTION_EDITION: the pages of the listing.
//
// Every listing is written on the current listing unit (the console, 6, until
// a listing file is chosen by command, then 81). Callers reserve the lines
// they are about to write with GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR and
// write them themselves; the reservation starts a new page when they do not
// fit: page break character, the page header (organisation, "PROGRAMME QOR
// Version ", date and time, "- Page" and the number, then the centred general
// title and the units line GST_LIGNE_UNITES), then the local title lines, which are repeated
// after every break until they are cleared.
//
// Module data (the listing state):
//   unit, page length (60), lines on the page, page number, paging flag,
//   lines that must follow a title (keep-together count), the local title
//   lines, the page layout (line width, break character), the general title,
//   the organisation name MAIN_SOCIETE and the version text.
// Invariants: 0 <= lines on the page <= page length + header-less overflow of
// one reservation; local title lines 1..count, count <= GST_NB_MAX_TITRES.
//
// The KA and CAR arguments of the routines are kept for their callers; the
// state lives in this module.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace GST_GESTION_EDITION {

constexpr int GST_LG_PAGE_DEFAUT = 60;
constexpr int GST_LG_LIGNE_DEFAUT = 128;
constexpr int GST_LG_LIGNE_MAX = 1024;
constexpr int GST_NB_MAX_TITRES = 50;
constexpr int GST_CAR_SAUT_PAGE = 12;  // form feed
// Third line of every page header: the program converts no unit, so the
// values are those of the data; a listing names the units it fixes itself
// (traffic loads, fire).
constexpr std::string_view GST_LIGNE_UNITES = " Valeurs dans les unites des donnees, sauf unite indiquee";

enum Statut : int { GST_OK = 0, GST_MEMOIRE = 1, GST_MEMOIRE_CAR = 2, GST_CAR_INVALIDE = 3, GST_ECHEC_OUVERTURE = 4 };

// Organisation name from the parameter file (12 characters), printed in the
// page header and in the drawing frame.
extern std::string MAIN_SOCIETE;

// Resets the whole listing state (start of the program): console unit,
// paging on, page 0, a header due at the next reservation, no local title.
void GST_INITIALISER();
// Version text of the header ("PROGRAMME QOR Version " + version).
void GST_FIXER_VERSION(std::string_view version);
// Date and time of the header; empty: the clock at each page.
void GST_FIXER_DATE(std::string_view date_heure);
// The state as 15 integers, for the decoding-state save, and back:
// unit, page length, lines on the page, page number, paging, keep-together
// count, local title count, line width, break character, layout value 1,
// header due, general title length, start of the titles' zone in CAR (0:
// none), 2 spare.
std::array<std::int32_t, 15> GST_ETAT();
void GST_FIXER_ETAT(const std::array<std::int32_t, 15>& etat);

// The general and local titles travel with the decoding state in a zone of
// the character table, which is saved and restored with it: the general
// title (GST_LG_LIGNE_MAX characters), then each of the GST_NB_MAX_TITRES
// local title lines as its length in 4 digits and GST_LG_LIGNE_MAX
// characters. GST_TITRES_VERS_CAR copies the titles in before a save,
// reserving the zone the first time there is a title (status GST_MEMOIRE_CAR
// when CAR has no room); GST_TITRES_DEPUIS_CAR copies them back once CAR has been restored,
// with the lengths and count of the restored state (nothing when the state
// names no zone, as a state saved without one).
inline constexpr int GST_LG_ZONE_TITRES = GST_LG_LIGNE_MAX + GST_NB_MAX_TITRES * (4 + GST_LG_LIGNE_MAX);
void GST_TITRES_VERS_CAR(CAR_MOD::TabCar& CAR, int& ier);
void GST_TITRES_DEPUIS_CAR(const CAR_MOD::TabCar& CAR);
// Page length (lines of a page under its header).
void GST_FIXER_LG_PAGE(int n);

}  // namespace GST_GESTION_EDITION

// One shared 1024-character line buffer known under two names: BLN_TLINE as
// one text, BLN_CLINE(i) as its characters 1..1024.
extern std::string BLN_TLINE;
char& BLN_CLINE(int i);

// ---- listing unit and file ---------------------------------------------------------
// Mode 1 sets the paging flag, the page number and the listing unit and makes
// the next reservation start a page; any other mode returns them.
void GST_DEF_LECTURE_FORMAT_NUMFICH(int mode, int& pagination, int& num_page, int& unite);
// Opens the listing file on the unit (mode 1: at its end, otherwise emptied)
// and makes it the current listing. The file is written under a temporary
// name and takes its own when the unit is closed (the next LISTING, the
// end of the session), as UNITES_MOD's publications are; a device or a FIFO
// is written in place, a link or a folder refused. Status 0 or
// GST_ECHEC_OUVERTURE.
void GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(int mode, int unite, int lg, std::string_view nom, CAR_MOD::TabCar& CAR,
                                             int& ier);
// Current listing unit.
int GST_UNITE_COURANTE();

// ---- pages ----------------------------------------------------------------------------
// Reserves n lines about to be written: with paging on, a new page starts
// first when the lines on the page plus max(n, keep-together count) exceed
// the page length; then n lines are counted.
void GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(int n, VUES::VueK KA, CAR_MOD::TabCar& CAR, int inutilise = 1);
// Mode 1 sets the keep-together count to n; any other mode returns it in n.
void GST_INIT_NB_LIGNE_APRES_TITRE(int mode, int& n);
// Writes n empty lines; with paging on never past the end of the page.
void GST_SAUTER_N_LIGNES(int n);
// Option 0 returns the four layout values (1: a size value kept for the
// header, 2: line width 1..1024, 3: page length, 4: page break character);
// option 1 applies them and rebuilds the header. Status 3 for a break
// character above 255.
void GST_INIT_PARAM_FORMAT_PAGE(int option, int& v1, int& v2, int& v3, int& v4, VUES::VueV VA, VUES::VueK KA,
                                CAR_MOD::TabCar& CAR, int& ier);

// ---- local title --------------------------------------------------------------------------
// Removes every local title line.
void GST_INIT_0_TITRE_LOCAL(VUES::VueK KA);
// Mode 1, lg > 0: line k becomes texte(1:lg) (count raised to k); mode 1,
// lg <= 0: lines k and after removed; mode 0: line k copied into texte and
// its length into lg (0 beyond the count). k outside 1..50 is ignored.
void GST_DEF_1LIGNE_TITRELOCAL(int mode, int k, int& lg, std::string& texte, VUES::VueK KA, CAR_MOD::TabCar& CAR);
// Writes local title lines k..last now, each after one blank, as one block
// kept with the keep-together count; a break it causes repeats only lines
// 1..k-1 above them. The lines stay defined.
void GST_ECRITURE_TITRELOCAL(int k, VUES::VueK KA, CAR_MOD::TabCar& CAR, int inutilise = 1);

// ---- a listing written page by page ---------------------------------------------------------
// One line on `unite`, its room reserved on the page first.
void GST_ECRIRE_LIGNE(int unite, const std::string& ligne, VUES::VueK KA, CAR_MOD::TabCar& CAR);

namespace GST_GESTION_EDITION {
// What a listing writes through: its unit and the views that keep the
// page's titles. Each listing adds its own line layouts to it.
struct PageListing {
  int unite;
  VUES::VueK KA;
  CAR_MOD::TabCar& CAR;
  // Room for the n lines about to be written.
  void reserver(int n) const;
  // One line, its room reserved before.
  void ecrire(std::string_view l) const;
  // One line with its room.
  void ligne(std::string_view l) const;
  // A line of one blank.
  void blanc() const;
  // The next n lines kept on the page of the line before them.
  void garder(int n) const;
  // Local title line k (the text as it is); all of them written now; none left.
  void titre_local(int k, std::string t) const;
  void ecrire_titres_locaux() const;
  void effacer_titres_locaux() const;
  // n empty lines.
  void sauter(int n) const;
};
}  // namespace GST_GESTION_EDITION

// ---- general title -----------------------------------------------------------------------
// Option 1 stores titre(1:lg), cut to the line width less 25, centred in the
// header; any other option returns it (as it was given) and its length.
void QOR_LIREECRIRE_TITRE_GENERAL(int option, int& lg, std::string& titre, CAR_MOD::TabCar& CAR);
void QOR_LIRE_LG_TITRE_GEN(int& lg);
