// Reading of the parameter file qor.par.
//
// The file is read positionally, one record (line) per value group: each
// group is read from the start of its record and the rest of the record is
// a comment; a record of more than 1024 characters is refused. Texts are quoted ('...', a quote doubled inside) or a single
// word. Records:
//   1  qor-v24                    5  length, data extension (default qod)
//   2  memory MiB, database size  6  reader zone percentage
//   3  organisation name          7  reader line length
//   4  length, index extension    8  character table size
//   9  input levels  10 list capacity  11 external list length
//   12 variables, longest text, longest word
//   13 listing line width, page length, page break character
//   14 maximum modes  15 eigen iterations  16 subspace parameter, polar inertia
//   17 maximum buckling modes, tensile option  18 matrix dump  19 single header
//   20 relative precision  21 operating-system command allowed
//   22 graphics folder  23 Voronoi program  24 sparse solver program
//   25 ... the keyword dictionary (read by the reader's loader)
//
// Called by the start-up (records 1-2 first, the rest after the database
// cold start) and by the project close that starts afresh.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_LECFICHPARAM_MOD {

enum Statut : int {
  PAR_OK = 0,
  PAR_ABSENT = 1,      // no qor.par in the working directory nor beside the program
  PAR_VERSION = 2,     // record 1 is not "qor-v24"
  PAR_LECTURE = 3,     // a record is missing or unreadable (record number in PAR_ENREG_ERREUR)
  PAR_MEMOIRE = 4,     // work memory above 2047 MiB, or reader zone too small
  PAR_DICTIONNAIRE = 5,  // the dictionary section is malformed
  PAR_VALEUR = 6,      // a value is outside its range (record number in PAR_ENREG_ERREUR)
  PAR_LIGNE_LONGUE = 7,  // a record of more than 1024 characters, refused (its number in PAR_ENREG_ERREUR)
};

inline constexpr const char* QOR_VERSION_PARAM = "qor-v24";
inline constexpr const char* QOR_NOM_FICH_PARAM = "qor.par";

// Record at fault after PAR_LECTURE, PAR_VALEUR or PAR_LIGNE_LONGUE.
extern int PAR_ENREG_ERREUR;

// Values of records 3 to 24.
struct ParamQor {
  std::string societe = "QOR";
  int lg_ext_ind = 3;
  std::string ext_ind = "qoi";
  int lg_ext_dat = 3;
  std::string ext_dat = "qod";
  int pourcentage_lecteur = 10;
  int lg_ligne = 1024;
  int taille_car = 2000000;
  int nb_niveaux = 10;
  int capacite_liste = 100000;
  int lg_liste_externe = 100000;
  int nb_variables = 500, lg_texte = 1024, lg_mot = 64;
  int largeur_listing = 128, lg_page = 60, car_saut = 12;
  int nb_modes = 20;
  int nb_iter_modes = 30;
  int param_ss_espace = 3, inertie_polaire = 0;
  int nb_modes_critiques = 10, option_traction = 0;
  int liste_matrices = 0;
  int entete_unique = 0;
  double precision = 0.001;
  int commande_systeme = 1;
  std::string rep_graphique, cmd_qvoronoi, cmd_solveur;
};

// What follows the record's number when it was refused as too long
// (PAR_LIGNE_LONGUE): " : ligne trop longue : plus de 1024 caracteres".
std::string QOR_TEXTE_LIGNE_LONGUE();

// qor.par in the working directory, else beside the program; "" when neither
// can be read. Something under that name in the working directory that is
// no file one may read (a folder, a FIFO, a device, a broken link, a file
// the user may not read) is passed over, and `dit`, when given, gets why
// and which file is taken (the lines to show, each without its end).
std::string QOR_CHEMIN_FICH_PARAM(std::vector<std::string>* dit = nullptr);

// Records 1 and 2 of the stream: the version (its first word, whole), the
// work-memory size raised to 10 MiB and the database size raised to 64.
void QOR_LIRE_ENTETE_PARAM(std::istream& f, int& mo, int& taille_bd, int& ier);
// Records 3 to 24 of the stream, positioned after record 2.
void QOR_LIRE_PARAMETRES(std::istream& f, ParamQor& p, int& ier);
// The reader's sizes taken from the parameters.
DEC_LECTEUR_MOD::ParamLecteur QOR_PARAM_LECTEUR(const ParamQor& p);

}  // namespace QOR_LECFICHPARAM_MOD

// Sets the current project name length to 0, opens qor.par on unit 60 again,
// skips records 1-2 and runs QOR_LECFICHPARAM_INIMEM_OUVERTUREBD. Status 0 or
// a QOR_LECFICHPARAM_MOD::Statut value, after a message.
void QOR_INIT_BD_MEM_LECFICHPARAM(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);
// Reads records 3 to 24 and applies them: organisation name, project
// extensions, the character table and the four project-name zones in it, the
// split of the work block into reader and computation zones, the reader's
// tables, the page layout, the solver switches; then loads the dictionary.
void QOR_LECFICHPARAM_INIMEM_OUVERTUREBD(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);
