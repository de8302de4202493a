// GKSENINI_MOD: the state table of the logical input devices.
//
// A device is named by its class (1 locator, 2 stroke, 3 valuator, 4
// choice, 5 pick, 6 string), the slot of its workstation (1 to 4) and its
// device number (1 to 3); its state lives in an entry, one of seven per
// class shared by all workstations, taken from a free pool when the device
// is first used and given back when its workstation closes (entry 0: none;
// every routine given entry 0 does nothing). An entry holds the echo switch,
// the prompt and echo type, the echo area (device coordinates), the class's
// initial values and the data record.
//
// Short records stay in memory (up to 2 lines for locator, stroke and
// valuator, 10 for a choice, 4 for a string); longer ones, and choice
// records of more than 400 strings, go to a record file named
// "GKS_cnnn.TMP" (c the class, nnn the entry) in the temporary folder of the
// graphics parameters. A record file is created exclusively: a file of that
// name the program did not create is never opened nor overwritten (error
// 302, the record stays in memory); the files are removed when their
// workstation closes and at the end of the run. A long menu is read string
// by string during its request: its record file open, beside it the index
// of its strings ("GKS_c000.TMP"), made exclusively and nameless once open.
//
// On first use the table installs itself as the kernel's input entries
// (GKSENTREE_MOD).
//
// Module data: the table (GKSX_ENINI_G).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"

namespace GKSENINI_MOD {

constexpr int NB_CLASSES = 6, NB_ENTREES = 7, NB_POSTES = 4, NB_APPAREILS = 3;
enum Classe : int { POINT = 1, LIGNE = 2, VALEUR = 3, CHOIX = 4, OBJET = 5, TEXTE = 6 };
// Lines of a record kept in memory, by class; a choice record of more
// strings than MAX_CHAINES_MEMOIRE goes to its file whatever its length,
// one of more than MAX_LIGNES_LUES_ENTIER lines is read string by string.
constexpr std::array<int, NB_CLASSES + 1> LIGNES_MEMOIRE{0, 2, 2, 2, 10, 2, 4};
constexpr int MAX_CHAINES_MEMOIRE = 400, MAX_LIGNES_LUES_ENTIER = 50;
constexpr int MAX_POINTS_LIGNE = 1500, MAX_TEXTE = 256;
// 302 record file refused or unreadable; -80 a record longer than the
// caller's room (its first lines returned).
constexpr int ERR_PLUS_D_ENTREE = 300, ERR_FICHIER_TEMP = 302, ERR_ENREG_LONG = -80, ERR_TROP_DE_POINTS = 153;
// Where a choice record lives.
enum TypeEnreg : int { ENREG_MEMOIRE = 0, ENREG_FICHIER = 1, ENREG_FICHIER_CHAINES = 2 };

struct Entree {
  bool LIBRE = true, STATUT = false;
  int ECHO = 1, TYPE_ECHO = 1;
  std::array<float, 4> ZONE{};  // xmin, xmax, ymin, ymax (DC)
  // Initial values of the class.
  int TNR = 0;
  float PX = 0, PY = 0;                  // locator (world coordinates)
  std::vector<float> XL, YL;             // stroke initial points
  int TAILLE_LIGNE = 1500, POSITION_LIGNE = 0;
  float VALEUR = 0.5f, BAS = 0, HAUT = 1;  // valuator
  int STATUT_CHOIX = 2, CHOIX = 0;       // choice
  std::string CHAINE;                    // string
  int TAILLE_TEXTE = 256, POSITION_TEXTE = 1;
  int MODE_SAISIE = 0;                   // choice and string: the entry mode (options word)
  // The data record: in memory, or NB_LIGNES lines in the record file.
  std::vector<GKSPUP_MOD::Ligne> ENREG;
  int NB_LIGNES = 0;
  bool SUR_FICHIER = false;
  int TYPE_ENREG = ENREG_MEMOIRE;  // choice: TypeEnreg
};

struct Table {
  std::array<std::array<std::array<int, NB_APPAREILS + 1>, NB_POSTES + 1>, NB_CLASSES + 1> ENTREE{};
  std::array<int, NB_CLASSES + 1> NB_ENTREE{};
  std::array<std::array<Entree, NB_ENTREES + 1>, NB_CLASSES + 1> E{};
};
extern Table GKSX_ENINI_G;

// The table's entries in the kernel (idempotent).
void GKSX_ENINI_P_INSTALLER();

void GKSX_ENINI_P_INIT_ENTREE();
void GKSX_ENINI_P_RESERVE_ENTREE(int classe, int poste, int numero, int& entree);
bool GKSX_ENINI_F_ENTREE_RESERVEE(int classe, int poste, int numero, int& entree);
void GKSX_ENINI_P_LIBERE_ENTREE(int poste);
void GKSX_ENINI_P_FX_STATUT_ENTREE_INIT(int classe, int entree);
bool GKSX_ENINI_F_STATUT_ENTREE_INIT(int classe, int entree);
void GKSX_ENINI_P_FX_ECHO(int classe, int poste, int numero, int echo);
void GKSX_ENINI_P_QL_ECHO(int classe, int entree, int& echo);
void GKSX_ENINI_P_FX_ZONE_ECHO(int classe, int entree, int type, const std::array<float, 4>& zone);
void GKSX_ENINI_P_QL_ZONE_ECHO(int classe, int entree, int& type, std::array<float, 4>& zone);
// A choice or string: the box its echo last laid out, in DC (x min, x max,
// y min, y max); any other class: zone unchanged.
void GKSX_ENINI_P_QL_ZONE_ECHO_OPTIMISEE(int classe, std::array<float, 4>& zone);
// Makes the device current for the request (GKSENTREE_MOD::GKSX_ATRIN_G).
void GKSX_ENINI_P_FX_ENTREE_COURANTE(int classe, int poste, int numero);
// The entry of (classe, entree), nullptr for entry 0 or out of range.
Entree* GKSX_ENINI_ENTREE(int classe, int entree);

// Data record of an entry: stored (in memory or in its file) and read back.
void GKSX_ENINI_P_FX_ENREG(int classe, int entree, int ldr, const GKSPUP_MOD::Ligne* datrec);
std::vector<GKSPUP_MOD::Ligne> GKSX_ENINI_ENREG(int classe, int entree);

// The class setters of an initialisation (entry 0: nothing). Stroke: 153
// and nothing stored when the buffer is smaller than n or n > 1500; n < 0
// stores the one point (0, 0); the buffer size is cut to 1500. String: the
// length cut to 256, the buffer to 256, the cursor brought into
// 1 .. length + 1.
void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_POINT(int entree, int tnr, float x, float y, int ldr,
                                          const GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_LIGNE(int entree, int tnr, int n, const float* xinit, const float* yinit,
                                          int taille, int ldr, const GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_VALEUR(int entree, float valeur, float bas, float haut, int ldr,
                                           const GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_CHOIX(int entree, int statut, int choix, int mode, int ldr,
                                          const GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_TEXTE(int entree, int lg, const std::string& texte, int taille, int curseur,
                                          int mode, int ldr, const GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_FX_MODE_SAISIE_CHOIX(int entree, int mode);
void GKSX_ENINI_P_FX_MODE_SAISIE_TEXTE(int entree, int mode);

// The class getters: the class's values, then at most k lines of the record
// (ldr their count). A record longer than k: its first k lines and error
// -80; a record file that cannot be read back: 302, lines not filled. Entry
// 0: outputs unchanged. The choice's whole-record flag is accepted for the
// callers that read the strings one by one; the lines come back whole.
void GKSX_ENINI_P_QL_ENREGISTREMENT_POINT(int entree, int k, int& tnr, float& x, float& y, int& ldr,
                                         GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_QL_ENREGISTREMENT_LIGNE(int entree, int k, int& tnr, int& np, int& taille, int& ldr,
                                         GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_QL_ENREGISTREMENT_VALEUR(int entree, int k, float& valeur, float& bas, float& haut, int& ldr,
                                          GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_QL_ENREGISTREMENT_CHOIX(int entree, int k, bool entier, int& statut, int& choix, int& mode,
                                         int& ldr, GKSPUP_MOD::Ligne* datrec);
void GKSX_ENINI_P_QL_ENREGISTREMENT_TEXTE(int entree, int k, int& lg, std::string& texte, int& taille, int& curseur,
                                         int& mode, int& ldr, GKSPUP_MOD::Ligne* datrec);
// Point i of the initial stroke of an entry (entry or i 0: nothing).
void GKSX_ENINI_P_QL_ENTREE_POINT_LIGNE(int entree, int i, float& x, float& y);

// The echo attributes of a request, from the entry's initial values and data
// record and the prompt and echo type: the options word, the colour of each
// echo component (COUL(1..12), negative: the component is off), the digital
// display's position (left and top edges, metres), the size of the
// locator's fixed rectangle, the stroke's edit position, the valuator's bar
// size and reference value, the frame margin. What a rule does not set keeps
// the value the caller put in.
struct AttributsEcho {
  int OPTIONS = 0;
  std::array<int, 13> COUL{};
  std::array<float, 2> POSITION_DIGITAL{}, TAILLE_RECTANGLE{};
  int POSITION_EDITION = 0;
  std::array<float, 2> TAILLE_BARRE{};
  float REFERENCE = 0;
  float MARGE_CADRE = 0.0024f;
  int NI = 0, NR = 0;  // integers and reals the record holds
};
// The rules by class (1 locator, 2 stroke, 3 valuator, 4 choice, 6 string)
// for entry entree (0: nothing), echo type, echo area (DC) and the kernel's
// workstation served (its viewport places the digital display by default).
void GKSX_ENINI_P_QL_ATTRIBUT_ECHO(int classe, int entree, int type, const std::array<float, 4>& zone, int poste,
                                   AttributsEcho& e);
// The kernel's echo-attribute query of the request in progress (the entry
// of GKSENTREE_MOD::GKSX_ATRIN_G): the options word, the record's strings
// located in the echo layout record's line buffer (50 lines at most) and the
// frame margin into GKSATREN_MOD::GKSX_ATREN_G, the colours into couleurs,
// the class's other attributes into GKSX_ENINI_G_ECHO.
void GKSX_ENINI_P_QL_ATTRIBUT_ENTREE(int classe, GKSENTREE_MOD::AttributsEntree& a, std::array<int, 13>& couleurs);
extern AttributsEcho GKSX_ENINI_G_ECHO;

// Record files.
void GKSX_ENINI_P_QL_FICHIER_TEMP(int classe, int num, std::string& nomfic);
// Writes the lines to the record file of (classe, entree), creating it
// exclusively the first time; > 0 on success, <= 0 when refused (error 302).
int GKSX_ENINI_F_ECRIRE_DATREC(int classe, int entree, int nrec, const GKSPUP_MOD::Ligne* datrec);
// Reads nrec lines back; > 0 on success. Not lecture: the record file is
// left open as a buffered file (GKSESF_MOD) instead, with the index file of
// the class (entry 0) beside it, made afresh and exclusively, its name
// removed once it is open; their slots go to the echo layout record
// (GKSATREN_MOD FIC_TEXTE, FIC_INDEX) and to the kernel's record-file slots,
// which the dispatcher closes after the driver call. Returns the record
// file's slot, or 0 (nothing left open) when either cannot be opened.
int GKSX_ENINI_F_LIRE_DATREC(int classe, int entree, bool lecture, int nrec, GKSPUP_MOD::Ligne* datrec);
// A choice read string by string (ENREG_FICHIER_CHAINES): its record file
// opened with its index as above and the index written; the number of
// strings, which the echo reads one by one through the index. -1 when the
// record is not of that kind or its files cannot be opened (error 302).
int GKSX_ENINI_F_INDEXER_CHAINES(int entree);
// Removes every record file this run created.
void GKSX_ENINI_P_SUPPRIMER_FICHIERS();

}  // namespace GKSENINI_MOD
