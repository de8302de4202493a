// GKSPRED_MOD: the graphics parameter file, its unit pool, the driver list and
// the driver table.
//
// The parameter file (param.gks unless another is named before GKS opens)
// lists the file units the library may use, the drivers (one workstation type
// and one description file each), the four shared primitive files (line
// styles, patterns, stroke-font table, marker table) and eight paths. It is
// read at every opening of GKS.
//
// The driver table keeps the loaded descriptions in four slots: 1 to 3 the
// ordinary slots of open workstations, 4 the enquiry slot (loaded only to
// answer description enquiries; never reserved). A slot's count of
// workstations is -1 empty, 0 loaded and unused, n >= 1 used by n open
// workstations. Workstations of one type share one slot, and a description is
// read once while its type stays loaded.
//
// The current-driver area GKSX_ATRPI_G holds the parameters of the driver
// being called: the dispatcher copies a slot into it before every driver call
// (GKSX_PRED_P_FX_ATTRIBUT_PILOTE) and a driver that changes its parameters
// writes them back (GKSX_PRED_P_MAJ_ATTRIBUT_PILOTE).
//
// Files named in the configuration are looked up: by their bare name in the
// working directory, then beside the parameter file, then by the name as
// given (a driver sub-file or font without a directory is also looked for in
// the directory of the naming file or of the driver's description). Both
// backslash and slash separate directories.
//
// Errors go to P_ERREUR_GKS: -1 parameter file not opened, -2/-3/-4 its unit
// list, driver list or primitive files unreadable, 300 more than 50 drivers,
// -10 description file not found, -104 primitive file not found, 23 type not
// listed, -11 no ordinary slot free, -22 output module absent, 22 category of
// the module, 140 logical input device not on the driver; the description
// sections -12 to -21.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace GKSPRED_MOD {

constexpr int NB_FENTES = 4;         // slots 1..4
constexpr int FENTE_ENQUETE = 4;     // the enquiry slot
constexpr int MAX_L_PILOTE = 50;     // drivers kept from the list
constexpr std::size_t LONG_NOM = 1024;  // texts of the configuration

// Entries of the unit list with a fixed role.
enum EntreeUnite : int {
  UNITE_SOUS_FIC_PILOTE = 0,   // driver sub-files (colour tables, fonts, prologues)
  UNITE_LIGNES = 1,            // line-style file and description files
  UNITE_MOTIFS = 2,            // pattern list and its bitmap fonts
  UNITE_TAB_POLICE = 3,        // stroke-font table
  UNITE_TAB_MARQUE = 4,        // marker table
  UNITE_POLICE_1 = 5,          // stroke-font files of font slots 1, 2, 3: 5, 6, 7
  UNITE_ENTREE_1 = 8,          // input data records: 8, 9
  UNITE_POOL = 10,             // first entry of the reservable pool
};

// The four primitive files, by index of GKSX_PRED_P_QL_FIC_PRIM.
enum FichierPrim : int { PRIM_LIGNES = 1, PRIM_MOTIFS = 2, PRIM_POLICES = 3, PRIM_MARQUES = 4 };

// The eight paths, in the order of the parameter file.
enum Chemin : int {
  CHEMIN_TEMP = 1, CHEMIN_WID_COMMUNS, CHEMIN_WID_PERSONNALISES, CHEMIN_ERREUR_GKS,
  CHEMIN_ROUTINE_GKS, CHEMIN_ERREUR_BEK, CHEMIN_ROUTINE_BEK, CHEMIN_ERREUR_DIA,
};

// One driver slot (arrays 1-based, element 0 unused).
struct Fente {
  int NOM_PILOTE = 0;          // workstation type loaded
  int MODULE_SORTIE = 0;       // output module number
  int CATEGORIE_PILOTE = 0;    // GKS workstation category of the description (0..5)
  int CLASSE_PILOTE = 0;       // class the module reports: 0 vector, 1 raster
  int POSTE_PAR_PILOTE = -1;   // -1 empty, 0 loaded unused, n workstations
  int NB_A_LOGIQUE = 0;        // logical input devices (at most 3)
  std::array<int, 4> NOM_A_LOGIQUE{};
  std::array<int, 4> NB_A_PHYSIQUE{};
  std::array<std::array<int, 3>, 4> MODULE_ENTREE{};  // [logical i][physical j]
  std::array<int, 5> NB_GROUPAGE{};                   // polyline, marker, text, fill
  std::array<std::array<int, 11>, 6> ENTIER_GROUPAGE{};  // [bundle b][field f]
  std::array<std::array<float, 5>, 6> REEL_GROUPAGE{};   // [bundle b][field f]
  int NB_DIVERS_ENTIER = 0;
  std::array<int, 16> DIVERS_ENTIER{};
  int NB_DIVERS_REEL = 0;
  std::array<float, 11> DIVERS_REEL{};
  int NB_DIVERS_CHAINE = 0;
  std::array<std::string, 5> DIVERS_CHAINE{};
};

// Module data: the parameter file and the driver table (one instance).
struct TablePilotes {
  std::string NOM_FIC_PARAM;          // as named by the program
  int DEBUT_NOM_PARAM = 1;            // start of its bare name
  bool PREMIER_PARAMETRAGE = true;
  std::array<int, 31> UNITE_FIC{};    // the unit list, entries 0..30
  int DERNIERE_UNITE_FIC = -1;        // index of the last entry read
  int NB_L_PILOTE = 0;                // drivers as written in the file
  std::array<int, MAX_L_PILOTE + 1> L_NOM_PILOTE{};
  std::array<std::string, MAX_L_PILOTE + 1> L_FIC_PILOTE{};
  std::array<std::string, 5> NOM_FIC_PRIM{};
  std::array<std::string, 9> CHEMIN{};  // the eight paths, by Chemin
  int NB_PILOTE = 0;                    // ordinary slots loaded since opening
  std::array<Fente, NB_FENTES + 1> FENTE{};
};
extern TablePilotes GKSX_PRED_G;

// The current-driver area: parameters of the driver being called.
struct AttributsPilote {
  int FENTE = 0;                      // slot of the driver being called
  int CATEGORIE = 0, CLASSE = 0, MODULE_SORTIE = 0;
  int NB_ENTIER = 0, NB_REEL = 0, NB_CHAINE = 0;
  std::array<int, 16> ENTIER_PILOTE{};
  std::array<float, 11> REEL_PILOTE{};
  std::array<std::string, 5> CHAINE_PILOTE{};
};
extern AttributsPilote GKSX_ATRPI_G;

// ---- parameter file (read at GKS opening) -------------------------------------
// Stores the name of the parameter file when none was ever stored or GKS is
// closed ("param.gks" for a name starting with a blank).
void GKSX_PRED_P_PARAMETRER_GKS(std::string_view nom);
// Opens and reads the parameter file, empties the four slots.
void GKSX_PRED_P_INIT_TABLE_PILOTE();
// First unit 20..99 with no file connected; 0 when none (error 302 recorded
// and GKS stopped).
int GKSX_PRED_F_UNITE_LIBRE();
// Reads the open parameter file and empties the slots.
void GKSX_PRED_P_INIT_LISTE_PILOTE(int unite, int& erreur);

// ---- unit pool ------------------------------------------------------------------
// First free pool unit, now reserved; 0 when none.
void GKS_RESERVER_UNITE_FICHIER(int& unite);
// Gives a reserved unit back (closes nothing).
void GKS_LIBERER_UNITE_FICHIER(int unite);
// Entry i (0..30) of the unit list (negative: a reserved pool unit).
void GKSX_PRED_P_QL_UNITE_PRIM(int i, int& unite);
// Primitive-file name i (1..4).
void GKSX_PRED_P_QL_FIC_PRIM(int i, std::string& nom);

// ---- lookups -------------------------------------------------------------------
// Opens a primitive file on the unit, by its bare name, then beside the
// parameter file, then as named; status 0 when open, else error -104.
void GKSX_PRED_P_OUVRIR_SOUS_FIC_PARAM(int unite, std::string_view nom, int& statut);
// Opens a message file the same way, recording no error (the message
// writers run inside the error hook); status 0 when open.
void GKSX_PRED_P_OUVRIR_FIC_MESSAGE(int unite, std::string_view nom, int& statut);
// Opens the description file of listed driver k (1..50) the same way; error
// -10 when none opens.
void GKSX_PRED_P_OUVRIR_FIC_PILOTE(int unite, int k, int& statut);
// Opens a driver sub-file: the three steps above, then, for a name without a
// directory, the directory of FICAPP or the driver's own directory. Records
// no error; status 0 when open.
void GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(int unite, std::string_view NOMFIC, std::string_view FICAPP,
                                        int& statut);
// The candidate paths of those lookups, in order (the last candidate's status
// is the one returned). Shared with the font lookup of GKSPRED2_MOD.
int GKSX_PRED_NB_CANDIDATS(std::string_view nom, std::string_view FICAPP, bool avec_ficapp,
                           std::array<std::string, 3>& candidats);
// Directory (trailing separator included) of the description file of the
// driver being called; LG = 0 when there is none.
void GKSX_PRED_P_QL_REPERTOIRE_PILOTE(std::string& NOMREP, int& LG);

// ---- path enquiries --------------------------------------------------------------
// NOM: the path (the caller's text, cut or blank-padded to its size); LG the
// position of its first blank, counted from 1.
void GKS_QL_REPERTOIRE_TEMP(std::string& NOM, int& LG);
void GKS_QL_REPERTOIRE_WID_COMMUNS(std::string& NOM, int& LG);
void GKS_QL_REPERTOIRE_WID_PERSONNALISES(std::string& NOM, int& LG);
void GKS_QL_FICHIER_ERREUR_GKS(std::string& NOM, int& LG);
void GKS_QL_FICHIER_ROUTINE_GKS(std::string& NOM, int& LG);
void GKS_QL_FICHIER_ERREUR_BEK(std::string& NOM, int& LG);
void GKS_QL_FICHIER_ROUTINE_BEK(std::string& NOM, int& LG);
void GKS_QL_FICHIER_ERREUR_DIA(std::string& NOM, int& LG);

// ---- driver table --------------------------------------------------------------
// Finds or loads the driver of a type (enquiry: the enquiry slot may serve).
void GKSX_PRED_P_INIT_PILOTE(int type, bool enquete, int& erreur, int& fente);
// Loads for a workstation and counts it in the slot.
void GKSX_PRED_P_RESERVE_PILOTE(int type, int& erreur, int& fente);
// One workstation less in the slot (the description stays loaded).
void GKSX_PRED_P_LIBERE_PILOTE(int fente);
// Loads for an enquiry; false (the error recorded) when it fails.
bool GKSX_PRED_MSG_PILOTE(int type, int& fente);
// True when the slot's driver has the logical input device; else error 140.
bool GKSX_PRED_MSG_APP_LOGIQUE_EXISTANT(int numero, int fente);
// The slot's type (0 for the enquiry slot and for slots not loaded).
void GKSX_PRED_P_QL_NOM_PILOTE(int fente, int& type);
void GKSX_PRED_P_QL_NUM_APP_LOGIQUE(int fente, int numero, int& position, int& nb_physique);
void GKSX_PRED_P_QL_NUM_MODULE_ENTREE(int fente, int position, int physique, int& module);
void GKSX_PRED_P_QL_CATEG_CLASSE_PILOTE(int fente, int& categorie, int& classe);

// ---- current-driver area ---------------------------------------------------------
// Copies slot s into GKSX_ATRPI_G (texts beyond the count become blank).
void GKSX_PRED_P_FX_ATTRIBUT_PILOTE(int fente);
// Writes the area's counts and parameters back into its slot.
void GKSX_PRED_P_MAJ_ATTRIBUT_PILOTE();
// A number that changes whenever the attributes of a driver are written
// back (its pixel size may change with them): part of the kernel's
// clipping generation (GKSTRANS_MOD).
unsigned GKSX_PRED_F_GENERATION();

}  // namespace GKSPRED_MOD
