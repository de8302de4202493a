// GKSESF_MOD: buffered direct-access files of raw bytes.
//
// To its callers a file is a flat sequence of bytes numbered from 1: runs of
// characters, 2-byte or 4-byte integers (two's complement, least significant
// byte first) are written or read at any byte position, across any number of
// records. On disk the file is a direct-access file of fixed 1024-byte records
// (record r holds bytes (r-1)*1024+1 .. r*1024) on a unit of the program's
// unit table; every access goes through one of two 1024-byte buffers that all
// open files share. At most six files are open at a time, each known by the
// slot 1..6 its opening returns.
//
// Buffers: free -> fresh (selected) -> reading (equal to the disk) or writing
// (dirty). A dirty record is always written back before its buffer holds
// another record, serves another file, or is released by a close that keeps
// the file. A slot loses its buffer when a third file needs one: the first
// free buffer is taken, else the first clean one, else buffer 1 after writing
// it back.
//
// Users: the stroke fonts and bitmap fonts (read), the data records of the
// input devices and the text fields of the window driver (read and written).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace GKSESF_MOD {

constexpr int NB_FICHIERS = 6;
constexpr int LONG_ENREG = 1024;

// Dispositions of an opening.
enum Disposition : int { ESF_NOUVEAU = 0, ESF_ANCIEN = 1, ESF_TEST = 3 };
// Close modes.
enum Fermeture : int { ESF_GARDER = 0, ESF_SUPPRIMER = 1 };

// Resets the tables when no file is open (called at GKS opening).
void ESF_NOM_ESF_INIT_ESF();
// -1 the file does not exist; 0 no free slot; else the slot an opening would take.
void ESF_NOM_ESF_POSSIBLE_OUVRIR_FIC(std::string_view nom, int& fente);
// Opens the file on the unit: disposition 0 new (must not exist), 1 old (must
// exist), 3 test only, other old or new; ecriture 0 read only. fente > 0
// success, -1 refused (statut the system's code), 0 no free slot.
void ESF_NOM_ESF_OUVRIR_FIC(int unite, std::string_view nom, int disposition, int ecriture, int& statut,
                            int& fente);
// Writes the dirty buffer back (unless deleting), closes, sets fente to 0.
void ESF_NOM_ESF_FERMER_FIC(int& fente, int mode);
void ESF_NOM_ESF_QL_DIM_FIC(int& longueur);
// Transfers of count elements from byte position p. The reads return at once
// (statut untouched) for a slot outside 1..6; statut is that of the last
// record of the run.
void ESF_NOM_ESF_ECRIRE_FIC_CARACTERE(int fente, std::span<const char> t, int p, int n);
void ESF_NOM_ESF_LIRE_FIC_CARACTERE(int fente, std::span<char> t, int p, int n, int& statut);
void ESF_NOM_ESF_ECRIRE_FIC_ENTIER2(int fente, std::span<const std::int16_t> t, int p, int n);
void ESF_NOM_ESF_LIRE_FIC_ENTIER2(int fente, std::span<std::int16_t> t, int p, int n, int& statut);
void ESF_NOM_ESF_ECRIRE_FIC_ENTIER4(int fente, std::span<const std::int32_t> t, int p, int n);
void ESF_NOM_ESF_LIRE_FIC_ENTIER4(int fente, std::span<std::int32_t> t, int p, int n, int& statut);

}  // namespace GKSESF_MOD
