// QOR_RESU_VTK_ECRITURE_MOD: VTK XML PolyData files (ASCII) of the fire
// results, and the folder they go in.
//
// QOR_RESU_VTK_ECRIREPOINT writes a point set (each point a vertex cell),
// QOR_RESU_VTK_ECRIRELIGNE a set of segments (each a two-point line cell,
// its ends points of its own), both with any number of named integer and
// real fields on their cells. A writer checks its arguments before it
// touches the disk, opens the file on the free unit of highest number from
// 10 to 42, writes it whole and closes it; it prints nothing and reports a
// failure through its status and message only. Reals are written with ten
// significant digits and declared Float64, names without their padding and
// with the characters XML reserves escaped, so that VTK's own reader and
// ParaView get every digit and every name.
//
// The pieces of a file (the unit, the numbers, the first and last lines) are
// shared with the section mesh writer of the fire sections.
//
// Every fire results file goes in the folder QOR_RESU_VTK_DOSSIER names,
// relative to the working directory: the data file's name less its last
// four characters, cut to 15.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QOR_RESU_VTK_ECRITURE_MOD {

// Statuses of the writers (an opening's failure gives its own error code).
enum Statut : int { VTK_OK = 0, VTK_ARGUMENT = 1 };

// A table of reals by columns: entry (i, j, k) at
// v[(i-1) + d1 ((j-1) + d2 (k-1))].
struct TABLEAU_REEL {
  std::span<const double> v;
  std::int32_t d1 = 0, d2 = 0, d3 = 1;
};
struct TABLEAU_ENTIER {
  std::span<const std::int32_t> v;
  std::int32_t d1 = 0, d2 = 0;
};
// The fields of the cells: a kind is written only when its names are given
// (its values are then required: d1 the number of fields, d2 of cells); the
// first name given names the active scalar field, the integer one before the
// real one. Values given without names are ignored.
struct CHAMPS_CELLULES {
  std::optional<std::vector<std::string>> INTFIELDNAMES{};
  std::optional<TABLEAU_ENTIER> INTFIELDVALUES{};
  std::optional<std::vector<std::string>> FLOATFIELDNAMES{};
  std::optional<TABLEAU_REEL> FLOATFIELDVALUES{};
};

// ---- writers ----------------------------------------------------------------------------------

// Point set: POS_NODE 3 x N (column j: x, y, z of point j), N points and N
// vertex cells. nom: the path (trailing blanks not part of it). Status
// VTK_OK; VTK_ARGUMENT with the check's text in ERRMSG (blank-padded), no
// file touched; the opening's error code with its text. ERRMSG is left as it
// was on success.
void QOR_RESU_VTK_ECRIREPOINT(const TABLEAU_REEL& POS_NODE, std::string_view nom, int& ier, std::span<char> ERRMSG,
                              const CHAMPS_CELLULES& champs = {});
// Segments: POS_NODE 3 x 2 x M (entry (i, e, k) coordinate i of end e of
// segment k), 2M points, M line cells, the fields one value per segment.
void QOR_RESU_VTK_ECRIRELIGNE(const TABLEAU_REEL& POS_NODE, std::string_view nom, int& ier, std::span<char> ERRMSG,
                              const CHAMPS_CELLULES& champs = {});

// ---- pieces of a file -------------------------------------------------------------------------

// The free unit of highest number among 10 to 42; 0 when every one is taken.
int QOR_RESU_VTK_UNITE_LIBRE();
// Opens `nom` (without its trailing blanks) for writing from empty on the
// unit QOR_RESU_VTK_UNITE_LIBRE gives: the unit, or 0 with the status (1 and
// "all file unit opened", or the opening's code and text) in ier and ERRMSG.
// The file is published: it takes its name only when the unit is closed
// with every line written (UNITES_MOD::ACCES_PUBLICATION); a folder that is
// a symbolic link is refused (ELOOP); a name that is a link, a folder or
// another kind of file is refused (EPERM) with message 1165 and left as it
// is; a file that cannot be opened for another reason is said by message
// 1120 with the system's reason; a device or a FIFO is written in place.
int QOR_RESU_VTK_OUVRIR(std::string_view nom, int& ier, std::span<char> ERRMSG);
// The first three lines of a PolyData file, and its last three.
void QOR_RESU_VTK_ECRIRE_DEBUT(int unite);
void QOR_RESU_VTK_ECRIRE_FIN(int unite);
// A blank and the real with ten significant digits and its exponent letter;
// an infinity or a NaN as VALEUR_NON_FINIE (with the sign of an infinity),
// which VTK's reader reads.
inline constexpr double VALEUR_NON_FINIE = 1.0e30;
void QOR_RESU_VTK_AJOUTER_REEL(std::string& ligne, double v);
// A blank and the integer.
void QOR_RESU_VTK_AJOUTER_ENTIER(std::string& ligne, std::int64_t v);
// A count right-aligned on six characters (more when it needs them).
std::string QOR_RESU_VTK_COMPTE(std::int64_t n);
// A name as an XML attribute value: trailing blanks removed, & < > " escaped.
std::string QOR_RESU_VTK_NOM(std::string_view nom);
// The text blank-padded (or cut) to the message's length.
void QOR_RESU_VTK_MESSAGE(std::span<char> ERRMSG, std::string_view texte);

// ---- folder of the fire results files ----------------------------------------------------------

// The data file's or project's name (QOR_CHN_MOD::CHN_FIC, blanks around it
// removed) less its last four characters (the extension and its point), cut
// to its first 15; DOSSIER_VTK_DEFAUT when nothing, "." or ".." remains, so
// that the files never go to the root of the file system.
inline constexpr std::string_view DOSSIER_VTK_DEFAUT = "qor_vtk";
std::string QOR_RESU_VTK_DOSSIER();
// The folder made (an existing one kept). False when something that is no
// folder stands under the name (a symbolic link, never followed; a file, a
// device, a FIFO), or a folder the user may not write into (its mode,
// another user's, a read-only file system): error 1165 names it and says
// what it is, and it is left as it is; false too, after warning 2157 naming
// it with the system's reason, when it cannot be made.
bool QOR_RESU_VTK_CREER_DOSSIER(const std::string& dossier);
// True when the folder is a symbolic link.
bool QOR_RESU_VTK_DOSSIER_LIEN(const std::filesystem::path& dossier);
// A number on exactly 8 digits, zeros on the left.
std::string QOR_RESU_VTK_NUMERO8(std::int32_t n);

}  // namespace QOR_RESU_VTK_ECRITURE_MOD
