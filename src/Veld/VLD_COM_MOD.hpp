// VLD_COM_MOD: the state of the keyed database engine ("V.E.L.D.").
//
// One instance for the whole program, one thread's at a time (see "the
// thread that owns the state" below):
//   - the key directory and the entity dictionary of the open base (six
//     tables sized by VLD_PARAMETRES_MOD, allocated once per run);
//   - the descriptor of base 1 (state, units, title, record length, counters);
//   - the record buffer, image of one data record;
//   - the 15 connection slots;
//   - the one sub-entity that may be open;
//   - the error state (last local code, error context, report switch).
//
// Every table is 1-based, element 0 unused, so that VLD903_VPOINT[l] is the
// l-th directory position, numbered from 1 as the index file's directory
// numbers its entries. Only the engine's own routines change this state;
// other subsystems read it through the primitives of Veld/VELD.hpp.
//
// Directory invariants (kept by the key routines, checked by the tests), with
// C = VLD902_NBKEYS, N = VLD902_NB_ENREGIST_DATA_ACTIF,
// E = VLD902_NB_ENREGIST_DATA_EFFACE:
//   1. the active and free key slots together are exactly 1..N+E, each once;
//   2. VPOINT[1..N] lists the active slots in strictly ascending key order;
//   3. VPOINT[N+1..C-E] hold 0;
//   4. VPOINT[C-E+1..C] is the free-slot stack, top at C-E+1;
//   5. slot s names its key by VNEDIC[s], VNSENT[s], VNBLOC[s];
//   6. slot s is also record s of the data file;
//   7. with D, A, F the dictionary capacity, entries in use and free entries,
//      A + F <= D and PILDIC[1..F] are the free entries;
//   8. every name among the active keys has exactly one active entry.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "Memoire/FILS_MOD.hpp"

namespace VLD_COM_MOD {

// ---- sizes fixed by the file formats ---------------------------------------
constexpr int VLD_LG_NOM = 256;                    // entity names, padded with blanks
constexpr int VLD_NB_CONNEXIONS = 15;              // connection slots 1..15
constexpr int VLD_MOTS_MAX = 1024;                 // words of the record buffer
constexpr int VLD_LG_TITRE_MAX = 40;               // title of a base
constexpr std::int64_t VLD_LG_ENREG_INDEX = 280576;  // bytes of one index record
constexpr int VLD_CLES_PAR_ENREG = 256;            // keys per key record
constexpr int VLD_DICO_PAR_ENREG = 128;            // dictionary entries per key record
// Significant bytes of one key record: 256 x 4 integers, 128 x (integer + name).
constexpr std::int64_t VLD_OCTETS_ENREG_CLES = 16 * VLD_CLES_PAR_ENREG + 260 * VLD_DICO_PAR_ENREG;

using Nom = std::array<char, VLD_LG_NOM>;

// ---- statuses ----------------------------------------------------------------
enum Statut : int { VLD_OK = 0, VLD_ECHEC = -1 };

// ---- base states (VLD902_ETATBD) ---------------------------------------------
enum EtatBase : int { BASE_FERMEE = 0, BASE_OUVERTE = 1, BASE_CONNECTEE = 2 };

// ---- access modes of a sub-entity ------------------------------------------
enum ModeAcces : int {
  ACCES_AUCUN = 0,
  ACCES_ECRITURE = 1,      // writing new
  ACCES_EFFACEMENT = 2,    // erasing
  ACCES_LECTURE = 3,       // reading
  ACCES_MISE_A_JOUR = 4,   // updating (rewrite in place, erase what is left over)
};

// ---- value types of the skip -------------------------------------------------
enum TypeValeur : int {
  TYPE_ENTIER = 1, TYPE_REEL_S = 2, TYPE_REEL_D = 3, TYPE_COMPLEXE = 4, TYPE_LOGIQUE = 5,
  TYPE_CARACTERE = 6,
};

// ---- primitive numbers (recorded with a failure, printed by the report) ----
enum Primitive : int {
  PRIM_DEPART_A_FROID = 1, PRIM_OUVERTURE_BASE = 2, PRIM_OUVERTURE_CONNEXION = 3,
  PRIM_OUVERTURE_S_ENTITE = 4, PRIM_TRANSFERT_ENTIER = 5, PRIM_TRANSFERT_REEL_S = 6,
  PRIM_TRANSFERT_REEL_D = 7, PRIM_TRANSFERT_COMPLEXE = 8, PRIM_TRANSFERT_LOGIQUE = 9,
  PRIM_TRANSFERT_CARACTERE = 10, PRIM_SAUT_EN_LECTURE = 11, PRIM_FERMETURE_S_ENTITE = 12,
  PRIM_FERMETURE_CONNEXION = 13, PRIM_EFFACEMENT_MASSIF = 14, PRIM_EXISTENCE_ENTITE = 15,
  PRIM_EXISTENCE_S_ENTITE = 16, PRIM_LISTAGE_ENTITES = 17, PRIM_LISTAGE_S_ENTITES = 18,
  PRIM_RECHERCHE_ENTITE = 19, PRIM_RECHERCHE_S_ENTITE = 20, PRIM_FERMETURE_BASE = 21,
  PRIM_EXT_CODE_ERREUR = 22, PRIM_ETAT_BASE = 23, PRIM_ETAT_CONNEXION = 24,
  PRIM_ETAT_S_ENTITE = 25, PRIM_SAUVEGARDE_BASES = 26, PRIM_APPEL_ERREUR_ACCES = 27,
  PRIM_ABANDON_S_ENTITE = 28,
};
constexpr int VLD_NB_PRIMITIVES = 28;

// Local codes of the base opening added to the engine's own (1 to 13).
enum CodeOuvertureBase : int {
  OUV_BASE_VERROUILLEE = 14,   // another run holds the base open
  OUV_BASE_TROP_GRANDE = 15,   // capacities beyond the tables of this run
};

// Why the last key write or read failed, kept beside the local code so that
// the engine's text can say more than the code (Veld/VELD.hpp).
enum CauseErreur : int {
  CAUSE_AUCUNE = 0,
  CAUSE_BASE_PLEINE = 1,       // every key slot is in use
  CAUSE_DICO_PLEIN = 2,        // every dictionary entry is in use
  CAUSE_CLE_EXISTANTE = 3,     // writing new over an existing block
  CAUSE_CLE_ABSENTE = 4,       // the block read does not exist
  CAUSE_ENTREE_SORTIE = 5,     // the system refused a read or write (errno kept)
};

// ---- capacity tables (allocated by VLD_COM_ALLOUER_VELD_INI) ---------------
// Taken zeroed from the system (calloc): a large base's tables cost no page
// until an entry is written.
struct LibererC {
  void operator()(void* p) const noexcept { std::free(p); }
};
template <class T>
using TableZero = std::unique_ptr<T[], LibererC>;
inline TableZero<std::int32_t> VLD903_VPOINT;  // directory position -> key slot
inline TableZero<std::int32_t> VLD903_VNEDIC;  // slot -> dictionary entry
inline TableZero<std::int32_t> VLD903_VNSENT;  // slot -> sub-entity number
inline TableZero<std::int32_t> VLD903_VNBLOC;  // slot -> block number
inline TableZero<std::int32_t> VLD903_PILDIC;  // stack of free dictionary entries
inline TableZero<Nom> VLD908_DICTIO;           // entry -> entity name
// Raised by every step that can change what a base holds: a sub-entity
// opened for writing, updating or erasing, an erasure, a base opened, closed
// or saved, a cold start. A reader that keeps a decoded record while it is
// unchanged keeps it as long as this value.
inline std::uint64_t VLD_GENERATION = 0;
// True while the tables are all zeros as allocated (no base opened since):
// a key record read as a hole then has nothing to clear.
inline bool VLD_TABLES_VIERGES = false;
// Extents the tables were allocated with (0 when not allocated).
inline std::int32_t VLD_TABLES_MAX_CLES = 0;
inline std::int32_t VLD_TABLES_MAX_DICO = 0;

// ---- descriptor of base 1 ------------------------------------------------------
inline std::int32_t VLD902_ETATBD = BASE_FERMEE;
inline std::int32_t VLD902_UNIT_INDEX = 0;
inline std::int32_t VLD902_UNIT_DATA = 0;
inline std::int32_t VLD902_LGTITR = 0;
inline std::array<char, VLD_LG_TITRE_MAX> VLD907_TITREB{};
inline std::int32_t VLD902_NB_POS_1_ENREG = 0;           // W, words of one data record
inline std::int32_t VLD902_NBKEYS = 0;                   // C
inline std::int32_t VLD902_NB_ENREGIST_DATA_ACTIF = 0;   // N
inline std::int32_t VLD902_NB_ENREGIST_DATA_EFFACE = 0;  // E
inline std::int32_t VLD902_NB_ENTREE_DICO = 0;           // D
inline std::int32_t VLD902_NB_ENTREE_ACTIVE_DICO = 0;    // A
inline std::int32_t VLD902_NB_ENTREE_EFFACEE_DICO = 0;   // F
// Highest dictionary entry whose name in VLD908_DICTIO may be other than
// zeros (names come from the key records read and from entries taken): a
// key record read as a hole clears the names below it only.
inline std::int32_t VLD_DICO_NOMS_HAUT = 0;
// Key records changed in memory since the base was opened or last written
// (index k for record k + 2): closing writes only these.
inline std::vector<std::uint8_t> VLD_ENREG_CLES_MODIFIE;

// ---- record buffer: words 1..W are the image of one data record ---------------
inline std::array<std::int32_t, VLD_MOTS_MAX + 1> VLD901_BUFFER{};

// ---- connection slots 1..15 (element 0 unused) --------------------------------
inline std::array<std::int32_t, VLD_NB_CONNEXIONS + 1> VLD904_CONACT{};
inline std::array<std::int32_t, VLD_NB_CONNEXIONS + 1> VLD904_NUMBAS{};
inline std::array<Nom, VLD_NB_CONNEXIONS + 1> VLD909_ENTITE{};
inline std::array<std::int32_t, VLD_NB_CONNEXIONS + 1> VLD904_INDEXR{};  // read hint
inline std::array<std::int32_t, VLD_NB_CONNEXIONS + 1> VLD904_INDEXW{};  // write hint

// ---- the open sub-entity --------------------------------------------------------
inline std::int32_t VLD_SE_ACCES = ACCES_AUCUN;   // access mode, 0 when none is open
inline std::int32_t VLD_SE_CONNEXION = 0;         // its connection slot
inline std::int32_t VLD_SE_NUMERO = 0;            // its sub-entity number
inline std::int32_t VLD_SE_BLOCS_ECRITS = 0;      // writing: blocks written (B)
inline std::int32_t VLD_SE_POS_ECRITURE = 0;      // writing: words filled in the buffer (P)
inline std::int32_t VLD_SE_BLOC_COURANT = 0;      // reading: block held in the buffer (K)
inline std::int32_t VLD_SE_POS_LECTURE = 0;       // reading: words consumed (Q)
// Writing: a block write was attempted (the stored version may have changed).
inline bool VLD_SE_BLOC_TENTE = false;
// Writing: a transfer failed, so the values stored are not the whole record;
// the closing then withdraws what was written instead of keeping it.
inline bool VLD_SE_ECHEC = false;

// ---- fingerprint of the transfers ------------------------------------------------
// While on, every word a transfer moves (written or read) is folded into the
// print of its sub-entity, word by word in transfer order (FNV-1a over 4-byte
// words from a seed made of the sub-entity's number: each step is a
// bijection, so one changed word always changes that print). The prints of
// the sub-entities opened in turn are mixed and added: the total does not
// depend on the order in which whole sub-entities are walked (a record's
// header written last may be read first).
inline bool VLD_EMPREINTE_ACTIVE = false;
inline bool VLD_EMPREINTE_SUSPENDUE = false;   // transfers left out for a while
inline std::uint64_t VLD_EMPREINTE = 0;        // sum of the finished sub-entities' prints
inline std::uint64_t VLD_EMPREINTE_SE = 0;     // print of the sub-entity being folded
inline std::int64_t VLD_EMPREINTE_OUVERTURE = -1;  // its opening (VLD_SE_OUVERTURES), -1: none
inline std::int64_t VLD_EMPREINTE_MOTS = 0;
// Count of the sub-entity openings of the run: tells one opening from the next.
inline std::int64_t VLD_SE_OUVERTURES = 0;

// ---- error state ------------------------------------------------------------------
struct ContexteErreur {
  std::int32_t base = 0, unite_index = 0, unite_data = 0, connexion = 0, lg_clef = 0,
               s_entite = 0, code_acces = 0, lg_segment = 0, type_saut = 0, lg_cle1 = 0,
               lg_cle2 = 0, lg_liste = 0, s_entite_1 = 0, s_entite_2 = 0, code_relation = 0;
  Nom clef{}, cle1{}, cle2{};
};
inline std::int32_t VLD_CODE_LOCAL = 0;        // last local code, 0 when none
inline std::int32_t VLD_PRIMITIVE_ERREUR = 0;  // primitive that recorded it
inline std::int32_t VLD_CAUSE = CAUSE_AUCUNE;  // detail of a key write or read failure
inline std::int32_t VLD_ERRNO = 0;             // system error of an input/output failure
inline bool VLD_RAPPORT_AUTO = false;          // automatic report switch
inline ContexteErreur VLD_CONTEXTE;

// The whole error state, saved and restored around clean-up calls so that a
// failure's code survives the primitives that tidy up after it.
struct EtatErreur {
  std::int32_t code, primitive, cause, errno_systeme;
  ContexteErreur contexte;
};
EtatErreur VLD_COM_SAUVER_ERREUR();
void VLD_COM_RESTAURER_ERREUR(const EtatErreur& e);

// ---- the thread that owns the state ----------------------------------------------
// The state above has no lock: it is one thread's at a time. The first
// thread that enters the engine owns it (the main thread); it may hand it
// to one other thread for a while with a VLD_CESSION, and takes it back
// once that thread has given it back (its use ended: it was joined). In the
// debug build every entry of the engine checks that its caller owns the
// state, and stops the program (abort, naming the entry) when not: a use
// from another thread, beside its owner's, would corrupt the directory
// without a trace. Nothing is checked in a release build.
#ifdef NDEBUG
inline void VLD_VERIFIER_FIL(const char*) {}
#else
void VLD_VERIFIER_FIL(const char* entree);
#endif

// Hands the state from the calling thread, which owns it, to one other
// thread. From construction the caller may not use it; the receiving thread
// holds it for the life of a VLD_CESSION::Prise (made before its first use,
// ended after its last one); the caller takes it back with reprendre(), or
// the destructor does, once that thread has ended or been joined. A Prise
// made while another thread holds the state, or a taking back while the
// receiving thread still holds it, stops the program (debug build).
class VLD_CESSION {
 public:
  VLD_CESSION();
  ~VLD_CESSION();
  VLD_CESSION(const VLD_CESSION&) = delete;
  VLD_CESSION& operator=(const VLD_CESSION&) = delete;
  void reprendre();

  class Prise {
   public:
    explicit Prise(VLD_CESSION& cession);
    ~Prise();
    Prise(const Prise&) = delete;
    Prise& operator=(const Prise&) = delete;
  };

 private:
  std::thread::id cedant_;
  bool cede_avant_ = false, repris_ = false;
};

// A piece of work run on a thread of its own (FILS_MOD::FILS_TACHE) that
// holds the state for its whole run: handed over (VLD_CESSION) before the
// thread starts, held by the work from its start to its end (its Prise),
// taken back once the thread has been joined, by attendre() or the
// destructor. Without a thread to be had, the work runs on the caller
// within the constructor, holding the state the same way (Repli::APPELANT),
// or does not run (Repli::AUCUN, lancee() false) and the state is taken
// back at once. The caller may not use the state until it is taken back.
class VLD_TACHE_CEDEE {
 public:
  explicit VLD_TACHE_CEDEE(std::function<void()> travail,
                           FILS_MOD::FILS_TACHE::Repli repli = FILS_MOD::FILS_TACHE::Repli::APPELANT);
  ~VLD_TACHE_CEDEE();
  VLD_TACHE_CEDEE(const VLD_TACHE_CEDEE&) = delete;
  VLD_TACHE_CEDEE& operator=(const VLD_TACHE_CEDEE&) = delete;
  // Whether the work was started (on a thread of its own or on the caller).
  bool lancee() const { return tache_.has_value(); }
  // Joins the work and takes the state back; throws again what the work
  // threw (the state taken back first). false when nothing was started or
  // it was waited for already.
  bool attendre();

 private:
  std::function<void()> travail_;
  std::optional<VLD_CESSION> cession_;      // the state, while the work may hold it
  std::optional<FILS_MOD::FILS_TACHE> tache_;  // last: its thread ends before the cession
};

// Allocates the six tables with the current parameters (VLD_PARAMETRES_MOD),
// all zeros. Allocating twice stops the program (TEXTE_MOD::ArretProgramme);
// a refused allocation too, through TEXTE_MOD::MemoireEpuisee (the tables
// and their number of keys), as any exhausted memory does.
void VLD_COM_ALLOUER_VELD_INI();
// Releases the tables that are allocated; releasing twice releases once.
void VLD_COM_DESALLOUER_VELD_INI();
// True when the six tables are allocated.
bool VLD_COM_TABLES_ALLOUEES();

}  // namespace VLD_COM_MOD
