// The results listings: tables of nodes, supports and bars, the frame of one
// case, the dispatch of a request list, and the listing command.
//
// Layout of a case listing (local title lines of the page routines, repeated
// under the page header after every break):
//   1      "--- RESULTATS <kind word> :<case, I9> ---" ("   (suite)" appended
//          once written)
//   2, 3   with a title only: line 2 empty, line 3 "Titre : <title>"
//   r - 1  one blank (r = 3, or 5 with a title)
//   r ..   the current table's concomitance line and heading, cut back to
//          r - 1 lines when the table is done
//
// Settled here where the command's description leaves room or errs:
//  - a title longer than the title line (1024 characters) is cut to it;
//  - message 1049 names the nonlinear-spring cases "ressort nl " (its word
//    table stops at 15);
//  - the support-axes slot of the grammar is cleared once a support request
//    is written, so that a later support request without the axes item is
//    listed in global axes and keeps its numbers (the slot was left set and
//    the next support request dropped its first number);
//  - the axes item after APPUI in a time-history request (LOCAL or GLOBAL),
//    which the grammar records and gives back, is taken by the command and
//    the switches after it are read (it was left to the next command, which
//    refused GLOBAL, and the switches after it were lost);
//  - a listing reached at the end of the input ends the command (the
//    grammar would otherwise list the same requests again and again);
//  - a run of families followed by object requests is listed with them: the
//    objects of the run before serve only a run that has none of its own
//    (they were taken in place of the ones the user gave);
//  - the families whose owners are not in this version answer message 2190.
#include "Resu_Liste/QOR_RESU_DEF_ECRITURE_RESULTATS_MOD.hpp"

#include <algorithm>
#include <cctype>
#include <array>
#include <optional>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Base/QOR_VERIFIER_MOD.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/QOR_LST_CODES_MOD.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_ROT_APPUI_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Resu_Liste/QOR_RESU_GRAMMAIRE_MOD.hpp"
#include "Resu_Liste/QOR_RESU_VOISINS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace QOR_RESU_DEF_ECRITURE_RESULTATS_MOD {

bool OPT_REACTIONS_LOCALES = false;
std::array<bool, 9> OPT_SORTIES_SPECTRE{};
std::vector<std::int32_t> OPT_BARRES_SPECTRE;
OptionsFeuBarres OPT_FEU_BARRES;

namespace {

namespace R = QOR_RESU_RESULTATS;
using FMT_FORTRAN_MOD::LigneFmt;
using GST_GESTION_EDITION::GST_LG_LIGNE_MAX;

// ---- messages --------------------------------------------------------------------------------
enum : int {
  MSG_SYNTAXE = 1047,        // param 2 syntax error, 3 envelope of reactions in local axes, 5 no family
  MSG_VELD = 1048,           // param 1: the engine's return code
  MSG_MEMOIRE = 1050,        // param 1: a listing failed
  MSG_SUITE = 1190,          // a line read as more requests: the word and the command
  MSG_RIEN_LISTE_FLAMB = 2312,  // RESULTATS FLAMB lists nothing: 1 no block asked, 2 no mode stored
  MSG_RIEN_LISTE_MODE = 2350,   // RESULTATS MODE lists nothing: 1 no block asked, 2 no mode stored
};

constexpr int SYNTAXE_SANS_FAMILLE = 5;

// A family whose owner is not in this version.
void LOC_NON_DISPONIBLE(const char* quoi) {
  int ier = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(quoi, ier);
}

// ---- labels of the columns, eight characters each, by structure index ---------------------------
using Libelles = std::array<std::array<const char*, 3>, 6>;  // [component][structure index]
constexpr const char* B8 = "        ";
constexpr Libelles LIBS_DEPLAS = {{{"   Dx   ", "   Rx   ", "   Dx   "},
                                   {"   Dy   ", "   Dz   ", "   Dy   "},
                                   {"   Rz   ", "   Ry   ", "   Dz   "},
                                   {B8, B8, "   Rx   "},
                                   {B8, B8, "   Ry   "},
                                   {B8, B8, "   Rz   "}}};
constexpr Libelles LIBS_FORCES = {{{"   Fx   ", "   Mx   ", "   Fx   "},
                                   {"   Fy   ", "   Fz   ", "   Fy   "},
                                   {"   Mz   ", "   My   ", "   Fz   "},
                                   {B8, B8, "   Mx   "},
                                   {B8, B8, "   My   "},
                                   {B8, B8, "   Mz   "}}};
constexpr Libelles LIBS_SOLLS = {{{"   N    ", "   Mx   ", "   N    "},
                                  {"   Ty   ", "   Tz   ", "   Ty   "},
                                  {"   Mz   ", "   My   ", "   Tz   "},
                                  {B8, B8, "   Mx   "},
                                  {B8, B8, "   My   "},
                                  {B8, B8, "   Mz   "}}};
constexpr Libelles LIBS_CONTR = {{{" Ctr Vy ", " Ctr Vz ", "Ctr VyVz"},
                                  {" Ctr Wy ", " Ctr Wz ", "Ctr WyVz"},
                                  {B8, B8, "Ctr VyWz"},
                                  {B8, B8, "Ctr WyWz"},
                                  {B8, B8, B8},
                                  {B8, B8, B8}}};
constexpr Libelles LIBS_PRESS = {{{"     Px ", "     Mx ", "     Px "},
                                  {"     Py ", "     Pz ", "     Py "},
                                  {B8, B8, "     Pz "},
                                  {B8, B8, "     Mx "},
                                  {B8, B8, B8},
                                  {B8, B8, B8}}};
// Component k (1..6) of a table for structure index ist (1..3); blanks outside.
const char* LOC_LIBELLE(const Libelles& t, int k, int ist) {
  return k >= 1 && k <= 6 && ist >= 1 && ist <= 3 ? t[size_t(k - 1)][size_t(ist - 1)] : B8;
}

// Effort or displacement components, stress or pressure components, by structure index.
constexpr std::array<int, 3> TAB_NDL = {3, 3, 6};
constexpr std::array<int, 3> TAB_NDP = {2, 2, 4};

// The kind words of the case headings, by request code.
constexpr std::array<const char*, 9> TITRE_RES = {"DU CHARGEMENT    ", "DE LA COMBINAISON", "DE L'ETAT        ",
                                                  "DU PHASAGE       ", "DE L'ENVELOPPE   ", "DE LA SURCHARGE  ",
                                                  "CHARGE INCENDIE  ", "CHARGE RESSORT NL", "REPONSE SPECTRALE"};
const char* LOC_MOT_GENRE(int code) {
  if (code >= 1 && code <= 6) return TITRE_RES[size_t(code - 1)];
  if (code == DEM_INCENDIE) return TITRE_RES[6];
  if (code == DEM_RESSORTS) return TITRE_RES[7];
  if (code == DEM_SPECTRES) return TITRE_RES[8];
  return TITRE_RES[0];
}

// ---- texts ----------------------------------------------------------------------------------------
std::string LOC_SANS_BLANCS_FIN(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}
std::string LOC_SANS_BLANCS_DEBUT(std::string_view s) {
  const size_t p = s.find_first_not_of(' ');
  return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}
// Places s at column col (1-based) of the line, extending it with blanks.
void LOC_PLACER(std::string& ligne, int col, std::string_view s) {
  const size_t debut = size_t(col - 1);
  if (ligne.size() < debut + s.size()) ligne.resize(debut + s.size(), ' ');
  ligne.replace(debut, s.size(), s);
}
// A text followed, after its last non-blank character, by the number
// right-aligned in w columns, then by `suite` after the last non-blank
// character (the headings of cases, modes and spectra).
std::string LOC_TEXTE_NUMERO(std::string_view texte, std::int32_t numero, int w, std::string_view suite) {
  std::string t = LOC_SANS_BLANCS_FIN(std::string(texte)) + FMT_FORTRAN_MOD::FMT_I(numero, w);
  return LOC_SANS_BLANCS_FIN(t) + std::string(suite);
}

// ---- local title ------------------------------------------------------------------------------------
// Line k of the local title, cut to the title line.
void LOC_DEFINIR_TITRE(int k, std::string texte, VueK KA, CAR_MOD::TabCar& CAR) {
  if (texte.size() > size_t(GST_LG_LIGNE_MAX)) texte.resize(size_t(GST_LG_LIGNE_MAX));
  int lg = std::max(int(texte.size()), 1);
  if (texte.empty()) texte = " ";
  GST_DEF_1LIGNE_TITRELOCAL(1, k, lg, texte, KA, CAR);
}
// The local title cut back to its lines 1..k-1.
void LOC_COUPER_TITRE(int k, VueK KA, CAR_MOD::TabCar& CAR) {
  int lg = 0;
  std::string vide;
  GST_DEF_1LIGNE_TITRELOCAL(1, k, lg, vide, KA, CAR);
}

// ---- rows --------------------------------------------------------------------------------------------
// Writes lines on the listing unit after reserving them together, so that a
// page break falls before them (and repeats the local title).
void LOC_ECRIRE(int unite, std::initializer_list<std::string_view> lignes, VueK KA, CAR_MOD::TabCar& CAR) {
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(int(lignes.size()), KA, CAR);
  for (std::string_view l : lignes) UNITES_MOD::ECRIRE_LIGNE(unite, l);
}
// "non defini" rows: 1X, I10 number, 10X, text.
void LOC_LIGNE_NON_DEFINI(int unite, std::int32_t numero, const char* texte, VueK KA, CAR_MOD::TabCar& CAR) {
  LOC_ECRIRE(unite, {LigneFmt().X(1).I(numero, 10).X(10).A(texte).texte()}, KA, CAR);
}
// Values as G11.5 separated by 1X.
void LOC_VALEURS_G11(LigneFmt& l, std::span<const double> v) {
  for (size_t k = 0; k < v.size(); ++k) {
    if (k > 0) l.X(1);
    l.G(v[k], 11, 5);
  }
}

// ---- concomitance ----------------------------------------------------------------------------------------
constexpr std::string_view INCOHERENCES = "==> ATTENTION : resultats comportant des incoherences sur les concomitances";
constexpr std::string_view CONC_DEPLACEMENT = "==> Resultats concomitants des extrema du deplacement ";
constexpr std::string_view CONC_REACTION = "==> Resultats concomitants des extrema de la reaction ";
constexpr std::string_view CONC_EFFORT = "==> Resultats concomitants des extrema de l'effort ";
constexpr std::string_view CONC_CONTRAINTE = "==> Resultats concomitants des extrema de la contrainte ";
constexpr std::string_view CONC_PRESSION = "==> Resultats concomitants des extrema de la pression ";
constexpr std::string_view CONC_CONTRG = "==> Resultats concomitants des extrema de la contrainte generalisee :";
// Above the supports of a moving-load case that no reaction governs: each
// value is its component's own extreme, its row's others not concomitant.
constexpr std::string_view EXTREMA_PROPRES_REACTIONS =
    "==> Extrema de chaque composante des reactions, chacun pour lui-meme (valeurs non concomitantes)";

// A label without its leading blanks, padded to 10 characters.
std::string LOC_LIBELLE_10(std::string_view libelle8) {
  std::string l = LOC_SANS_BLANCS_DEBUT(libelle8);
  l.resize(10, ' ');
  return l;
}
// The line for a field of the prologue's concomitance word: 1 the
// incoherence line, 2 and above the message with the label of component
// field - 1.
std::string LOC_LIGNE_CONCOMITANCE(int champ, std::string_view message, const Libelles& t, int ist) {
  if (champ == 1) return std::string(INCOHERENCES);
  return LOC_SANS_BLANCS_FIN(std::string(message) + LOC_LIBELLE_10(LOC_LIBELLE(t, champ - 1, ist)));
}

// ---- headings ---------------------------------------------------------------------------------------------
// Heading of the node and support tables: the identification columns, then
// the label of component c at column col1 + 12 (c - 1); cut after its last
// non-blank column.
std::string LOC_ENTETE_OBJETS(std::string_view debut, int col1, const Libelles& t, int ist, int ncomp) {
  std::string h(debut);
  for (int c = 1; c <= ncomp; ++c) LOC_PLACER(h, col1 + 12 * (c - 1), LOC_LIBELLE(t, c, ist));
  return LOC_SANS_BLANCS_FIN(h);
}

// The headings of a node or support table from line rr: the concomitance
// line when there is one, then the heading; written at once.
void LOC_TITRES_TABLE(int rr, const std::string& concomitance, const std::string& entete, VueK KA,
                      CAR_MOD::TabCar& CAR) {
  int ligne = rr;
  if (!concomitance.empty()) LOC_DEFINIR_TITRE(ligne++, concomitance, KA, CAR);
  LOC_DEFINIR_TITRE(ligne, entete, KA, CAR);
  GST_ECRITURE_TITRELOCAL(rr, KA, CAR);
}

// Counts of a record for a table: false when its structure or kind is not one
// the tables know, or when its value blocks do not have the kind's size.
struct Comptes {
  int ist = 0, ncomp = 0, nval = 0;
  bool enveloppe = false;
};
bool LOC_COMPTES(int code, const R::RESU_STR& r, Comptes& c) {
  LOC_UTL_OPTIONS(r.PROLOGUE[0], code, c.ist, c.ncomp, c.nval);
  if (c.ist == 0 || c.nval == 0 || c.nval != R::RESU_NC(r)) return false;
  c.enveloppe = c.nval > c.ncomp;
  return true;
}

// The first entry (1-based) of a record's numbers that is the number asked
// (by magnitude when `signe_ignore`), or size + 1: a request of many numbers
// finds each without going through the whole table.
class LOC_Index {
 public:
  LOC_Index(const std::vector<std::int32_t>& numeros, bool signe_ignore)
      : numeros_(numeros), signe_ignore_(signe_ignore) {}
  std::int32_t chercher(std::int32_t numero) const {
    const std::int32_t n = std::int32_t(numeros_.size());
    if (++recherches_ <= LINEAIRE) {
      std::int32_t j = 1;
      while (j <= n && cle(numeros_[size_t(j - 1)]) != cle(numero)) ++j;
      return j;
    }
    if (index_.empty() && n > 0) {
      index_.reserve(size_t(n));
      for (std::int32_t j = n; j >= 1; --j) index_[cle(numeros_[size_t(j - 1)])] = j;  // the first one stays
    }
    const auto it = index_.find(cle(numero));
    return it == index_.end() ? n + 1 : it->second;
  }

 private:
  static constexpr int LINEAIRE = 8;  // requests answered by a plain search
  std::int64_t cle(std::int32_t v) const { return signe_ignore_ ? std::abs(std::int64_t(v)) : v; }
  const std::vector<std::int32_t>& numeros_;
  bool signe_ignore_;
  mutable int recherches_ = 0;
  mutable std::unordered_map<std::int64_t, std::int32_t> index_;
};

// ---- rows formatted ahead -------------------------------------------------------------------------
// A large table (every node or bar of a deck: a hundred thousand rows) is
// formatted on the pool's threads, a block of objects at a time, each slice
// of objects into a text of its own; the caller then writes the rows in
// order, reserving each group of lines as it comes, so the page breaks, the
// repeated titles and the line counts are those of a table written row by
// row. Formatting reads the record only.

// One group of lines of an object, written together (a row, or a Min/Max
// pair): its lines in the slice's text, one after the other.
struct LOC_Groupe {
  std::int32_t numero = 0;    // the object's number as listed
  std::size_t debut = 0;      // first character of its first line
  std::uint32_t lg[2] = {0, 0};
  std::uint8_t nb_lignes = 0;
  bool non_defini = false;    // the "non defini" line of a number not found
};

// What the rows of one object take, about: groups and characters.
struct LOC_Taille {
  std::size_t groupes = 1, octets = 160;
};

// The rows of one slice of objects.
class LOC_Tranche {
 public:
  void vider() {
    texte_.clear();
    groupes_.clear();
  }
  // Room taken by the caller for the slice's rows: from the caller's heap,
  // whose pages are mostly already there, not from fresh pages of a
  // thread's own heap (a slice that outgrows it copies its rows there).
  void reserver(std::size_t objets, const LOC_Taille& t) {
    texte_.reserve(objets * t.octets);
    groupes_.reserve(objets * t.groupes);
    rangs.reserve(64);
  }
  // Adds a group of one line, or two with l2.
  void ajouter(std::int32_t numero, std::string_view l1, std::optional<std::string_view> l2,
               bool non_defini = false) {
    LOC_Groupe g;
    g.numero = numero;
    g.non_defini = non_defini;
    g.debut = texte_.size();
    g.lg[0] = std::uint32_t(l1.size());
    texte_ += l1;
    g.nb_lignes = 1;
    if (l2) {
      g.lg[1] = std::uint32_t(l2->size());
      texte_ += *l2;
      g.nb_lignes = 2;
    }
    groupes_.push_back(g);
  }
  const std::vector<LOC_Groupe>& groupes() const { return groupes_; }
  // Scratch of the slice's formatting: two rows, the ranks of a section and
  // the coding words they were decoded from (sections mostly share them).
  LigneFmt mn, mx;
  std::vector<std::int32_t> rangs, codage;
  std::string_view ligne(const LOC_Groupe& g, int k) const {
    return std::string_view(texte_).substr(k == 0 ? g.debut : g.debut + g.lg[0], g.lg[k]);
  }

 private:
  std::string texte_;
  std::vector<LOC_Groupe> groupes_;
};

constexpr std::int32_t LOC_OBJETS_TRANCHE = 256;  // objects formatted by one slice
constexpr std::int32_t LOC_TRANCHES_BLOC = 16;    // slices of a block
constexpr std::int32_t LOC_OBJETS_FILS = 1024;    // smaller tables: formatted on the caller alone

// Objects 0..n-1: former(k, tranche) adds the groups of object k to its
// slice (about `taille` each); ecrire(tranche, groupe) writes one group, in
// the objects' order.
// While the rows of a block are written (one slice of work, on one thread),
// the other threads format the next block.
template <class Former, class Ecrire>
void LOC_TABLE_PAR_BLOCS(std::int32_t n, const LOC_Taille& taille_objet, const Former& former, const Ecrire& ecrire) {
  constexpr std::int32_t OBJETS_BLOC = LOC_OBJETS_TRANCHE * LOC_TRANCHES_BLOC;
  const std::size_t nf = n >= LOC_OBJETS_FILS ? FILS_MOD::FILS_NOMBRE(0) : 1;
  const std::size_t taille = std::size_t(std::min(LOC_TRANCHES_BLOC, (n + LOC_OBJETS_TRANCHE - 1) / LOC_OBJETS_TRANCHE));
  std::array<std::vector<LOC_Tranche>, 2> jeux{std::vector<LOC_Tranche>(taille), std::vector<LOC_Tranche>(taille)};
  if (nf > 1)
    for (auto& jeu : jeux)
      for (LOC_Tranche& tr : jeu) tr.reserver(LOC_OBJETS_TRANCHE, taille_objet);
  std::array<std::size_t, 2> pleines{0, 0};  // slices filled in each set
  // Slice t of the block that starts at object `bloc`, into set j.
  auto former_tranche = [&](std::int32_t bloc, std::size_t j, std::size_t t) {
    LOC_Tranche& tr = jeux[j][t];
    tr.vider();
    const std::int32_t debut = bloc + std::int32_t(t) * LOC_OBJETS_TRANCHE;
    const std::int32_t fin = std::min({n, debut + LOC_OBJETS_TRANCHE, bloc + OBJETS_BLOC});
    for (std::int32_t k = debut; k < fin; ++k) former(k, tr);
  };
  auto tranches_bloc = [&](std::int32_t bloc) {
    return bloc >= n ? std::size_t(0) : std::size_t((std::min(n - bloc, OBJETS_BLOC) + LOC_OBJETS_TRANCHE - 1) / LOC_OBJETS_TRANCHE);
  };
  auto ecrire_jeu = [&](std::size_t j) {
    for (std::size_t t = 0; t < pleines[j]; ++t)
      for (const LOC_Groupe& g : jeux[j][t].groupes()) ecrire(jeux[j][t], g);
  };
  pleines[0] = tranches_bloc(0);
  FILS_MOD::FILS_PARTAGER(pleines[0], nf, [&](std::size_t t) { former_tranche(0, 0, t); });
  std::size_t courant = 0;
  for (std::int32_t bloc = 0; bloc < n; bloc += OBJETS_BLOC, courant = 1 - courant) {
    const std::size_t suivant = 1 - courant;
    pleines[suivant] = tranches_bloc(bloc + OBJETS_BLOC);
    // Slice 0 writes the current block; slices 1.. format the next one.
    FILS_MOD::FILS_PARTAGER(pleines[suivant] + 1, nf, [&](std::size_t t) {
      if (t == 0)
        ecrire_jeu(courant);
      else
        former_tranche(bloc + OBJETS_BLOC, suivant, t - 1);
    });
  }
}

// Writes a group as its table wrote it: its lines reserved together.
void LOC_ECRIRE_GROUPE(int unite, const LOC_Tranche& tr, const LOC_Groupe& g, VueK KA, CAR_MOD::TabCar& CAR) {
  if (g.nb_lignes == 2)
    LOC_ECRIRE(unite, {tr.ligne(g, 0), tr.ligne(g, 1)}, KA, CAR);
  else
    LOC_ECRIRE(unite, {tr.ligne(g, 0)}, KA, CAR);
}

// The "non defini" row of LOC_LIGNE_NON_DEFINI, added to a slice.
void LOC_NON_DEFINI(LOC_Tranche& tr, std::int32_t numero, const char* texte) {
  tr.ajouter(numero, LigneFmt().X(1).I(numero, 10).X(10).A(texte).texte(), std::nullopt, true);
}

}  // namespace

// ======================================================================================================
// Shared counts
// ======================================================================================================
void LOC_UTL_OPTIONS(int type_pb, int genre, int& indice, int& ncomp, int& nvaleurs) {
  namespace T = QOR_TYPE_PB;
  switch (type_pb) {
    case T::PB_PLAN: indice = 1; break;
    case T::PB_GRILLE: indice = 2; break;
    case T::PB_ESPACE: indice = 3; break;
    default: return;
  }
  ncomp = T::PB_NB_DDL(type_pb);
  switch (genre) {
    case R::RES_CHARGEMENT: case R::RES_COMBINAISON: case R::RES_ETAT: case R::RES_PHASAGE: case R::RES_FEU:
    case R::RES_RESSORTS: case R::RES_ETAT_FEU: case R::RES_SPECTRE:
      nvaleurs = ncomp;
      break;
    case R::RES_ENVELOPPE: case R::RES_SURCHARGE: nvaleurs = 2 * ncomp; break;
    default: break;
  }
}

// ======================================================================================================
// Node table
// ======================================================================================================
void QORL0R_LST_NOEUDS(int code, R::RESU_STR& r, int unite, int rr, int& dernier, const ListeDemandes& ife,
                       std::int32_t pos, VueK KA, CAR_MOD::TabCar& CAR) {
  Comptes c;
  if (!LOC_COMPTES(code, r, c)) return;
  const R::PrologueLu p = R::LOC_PROLOGUE_2(r);
  if (dernier != TABLE_NOEUDS) {
    const bool conc = c.enveloppe && p.unites > 0 && p.drapeau;
    LOC_TITRES_TABLE(rr, conc ? LOC_LIGNE_CONCOMITANCE(p.unites, CONC_DEPLACEMENT, LIBS_DEPLAS, c.ist) : "",
                     LOC_ENTETE_OBJETS("   Noeud", 14, LIBS_DEPLAS, c.ist, c.ncomp), KA, CAR);
  }
  dernier = TABLE_NOEUDS;
  if (p.drapeau) {
    R::VuesGenerales v = R::RESU_POINTEURS_GENERAUX(r);
    const std::int32_t nn = std::int32_t(r.NUMS_EXT_NEDS.size());
    // The rows: node j (0: a number not found) under the number `numero`.
    std::vector<std::pair<std::int32_t, std::int32_t>> objets;
    const std::int32_t n = ife(pos + 2);
    if (n < 1) {
      for (std::int32_t j = 1; j <= nn; ++j)
        if ((*v.actif_neds)[size_t(j - 1)]) objets.emplace_back(j, r.NUMS_EXT_NEDS[size_t(j - 1)]);
    } else {
      const LOC_Index index(r.NUMS_EXT_NEDS, true);
      for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t numero = ife(pos + 2 + k);
        const std::int32_t j = index.chercher(numero);
        objets.emplace_back(j <= nn && r.NUMS_EXT_NEDS[size_t(j - 1)] > 0 ? j : 0, numero);
      }
    }
    // One row (or a Min/Max pair) of a node.
    auto former = [&](std::int32_t k, LOC_Tranche& tr) {
      const auto [j, numero] = objets[size_t(k)];
      if (j == 0) return LOC_NON_DEFINI(tr, numero, "non defini");
      const std::span<const double> b(&v.depla_neds(1, j), size_t(c.nval));
      if (!c.enveloppe) {
        tr.mn.vider().X(1).I(numero, 10).X(5);
        LOC_VALEURS_G11(tr.mn, b);
        return tr.ajouter(numero, tr.mn.texte(), std::nullopt);
      }
      tr.mn.vider().X(1).I(numero, 10).X(1).A("Min").X(1);
      LOC_VALEURS_G11(tr.mn, b.first(size_t(c.ncomp)));
      tr.mx.vider().X(12).A("Max").X(1);
      LOC_VALEURS_G11(tr.mx, b.subspan(size_t(c.ncomp)));
      tr.ajouter(numero, tr.mn.texte(), tr.mx.texte());
    };
    // A row: number and 12 columns a value (two rows of half the values in an envelope).
    LOC_TABLE_PAR_BLOCS(std::int32_t(objets.size()), LOC_Taille{1, std::size_t(16 + 12 * std::max(c.nval, 0))}, former,
                        [&](const LOC_Tranche& tr, const LOC_Groupe& g) { LOC_ECRIRE_GROUPE(unite, tr, g, KA, CAR); });
  } else if (code == DEM_ENVELOPPE) {
    LOC_ECRIRE(unite, {" ", "   - Deplacements des noeuds non etudies -", "    ( Enveloppe contenant une surcharge )"},
               KA, CAR);
  } else {
    LOC_ECRIRE(unite, {" ", "   - Deplacements des noeuds non etudies -"}, KA, CAR);
  }
  LOC_COUPER_TITRE(rr, KA, CAR);
  GST_SAUTER_N_LIGNES(1);
}

// ======================================================================================================
// Support table
// ======================================================================================================
namespace {
// The axes line of a support table whose command lists reactions in both.
constexpr const char* AXES_APPUIS = "   Reactions dans les axes des appuis";
constexpr const char* AXES_GLOBAUX = "   Reactions dans les axes globaux";
}  // namespace

// Whether the support request at pos asks for the supports' axes: the word
// after its numbers.
bool LOC_APPUIS_LOCAUX(const ListeDemandes& ife, std::int32_t pos) { return ife(pos + 3 + ife(pos + 2)) == 1; }

void QORL0R_LST_APPUIS(int code, R::RESU_STR& r, int unite, int rr, int& dernier, const ListeDemandes& ife,
                       std::int32_t pos, VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR, bool dire_axes,
                       const BD_VOISINS_RESULTATS_MOD::Table3* dans_leurs_axes) {
  Comptes c;
  if (!LOC_COMPTES(code, r, c)) return;
  const R::PrologueLu p = R::LOC_PROLOGUE_2(r);
  const bool locales = LOC_APPUIS_LOCAUX(ife, pos);
  const int table = locales ? TABLE_APPUIS_LOCAUX : TABLE_APPUIS;
  R::VuesGenerales v = R::RESU_POINTEURS_GENERAUX(r);
  const std::int32_t na = std::int32_t(r.NUMS_EXT_APPS.size());
  // Every support asked for, and none active: no table, not even its titles.
  if (ife(pos + 2) < 1 && std::none_of(v.actif_apps->begin(), v.actif_apps->begin() + na, [](auto a) { return bool(a); }))
    return;
  if (dernier != table) {
    const bool conc = c.enveloppe && p.dizaines > 0;
    std::string ligne = conc ? LOC_LIGNE_CONCOMITANCE(p.dizaines, CONC_REACTION, LIBS_FORCES, c.ist)
                        : c.enveloppe && code == DEM_SURCHARGE ? std::string(EXTREMA_PROPRES_REACTIONS)
                                                               : std::string();
    if (locales || dire_axes) {
      const char* axes = locales ? AXES_APPUIS : AXES_GLOBAUX;
      ligne = ligne.empty() ? std::string(axes) : ligne;
      if (ligne != axes) LOC_DEFINIR_TITRE(rr++, axes, KA, CAR);
    }
    LOC_TITRES_TABLE(rr, ligne, LOC_ENTETE_OBJETS("   Appui    Noeud", 23, LIBS_FORCES, c.ist, c.ncomp), KA, CAR);
  }
  dernier = table;
  LigneFmt mn, mx;  // the storage of the rows, kept from row to row
  auto ligne = [&](std::int32_t j, std::int32_t numero) {
    // The node column: the support's node among the record's nodes.
    const std::int32_t k = r.NEDS_INT_APPS[size_t(j - 1)];
    const std::int32_t noeud = k >= 1 && k <= std::int32_t(r.NUMS_EXT_NEDS.size()) ? r.NUMS_EXT_NEDS[size_t(k - 1)] : 0;
    // A copy of the reactions, turned for this row only.
    std::vector<double> b(&v.reacs_apps(1, j), &v.reacs_apps(1, j) + c.nval);
    if (locales && dans_leurs_axes && !c.enveloppe && j <= dans_leurs_axes->n1) {
      for (int k = 1; k <= std::min(c.nval, dans_leurs_axes->n2); ++k) b[size_t(k - 1)] = (*dans_leurs_axes)(j, k);
    } else if (locales) {
      int ier = 0;
      if (c.enveloppe) QORERR_MOD::QORERR_SIGNALER(MSG_SYNTAXE, 3);
      MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(r.PROLOGUE[0], j, std::span(b).first(size_t(c.ncomp)), KB, WB,
                                                   ier);
      if (c.enveloppe)
        MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(r.PROLOGUE[0], j, std::span(b).subspan(size_t(c.ncomp)), KB,
                                                     WB, ier);
    }
    if (!c.enveloppe) {
      mn.vider().X(1).I(numero, 10).X(1).I(noeud, 10).X(5);
      LOC_VALEURS_G11(mn, b);
      LOC_ECRIRE(unite, {mn.texte()}, KA, CAR);
      return;
    }
    mn.vider().X(1).I(numero, 10).X(1).I(noeud, 10).X(1).A("Min").X(1);
    LOC_VALEURS_G11(mn, std::span<const double>(b).first(size_t(c.ncomp)));
    mx.vider().X(23).A("Max").X(1);
    LOC_VALEURS_G11(mx, std::span<const double>(b).subspan(size_t(c.ncomp)));
    LOC_ECRIRE(unite, {mn.texte(), mx.texte()}, KA, CAR);
  };
  const std::int32_t n = ife(pos + 2);
  if (n < 1) {
    for (std::int32_t j = 1; j <= na; ++j)
      if ((*v.actif_apps)[size_t(j - 1)]) ligne(j, r.NUMS_EXT_APPS[size_t(j - 1)]);
  } else {
    const LOC_Index index(r.NUMS_EXT_APPS, true);
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t numero = ife(pos + 2 + k);
      const std::int32_t j = index.chercher(numero);
      if (j <= na && (*v.actif_apps)[size_t(j - 1)])
        ligne(j, numero);
      else
        LOC_LIGNE_NON_DEFINI(unite, numero, "non defini ou non active", KA, CAR);
    }
  }
  LOC_COUPER_TITRE(rr, KA, CAR);
  GST_SAUTER_N_LIGNES(1);
}

// ======================================================================================================
// Bar tables
// ======================================================================================================
namespace {

// Families of a bar request: the option mask's bits.
enum : int { BIT_EFFORTS = 1, BIT_CONTRAINTES = 2, BIT_DEPLACEMENTS = 4, BIT_PRESSIONS = 8 };
constexpr int NB_FAMILLES = 6;
constexpr int MAX_COLONNES_CONTRG = 5;

// Family f (1..6) printed for the mask: three components combine efforts
// with stresses (family 3) and displacements with pressures (family 6); six
// components list each group on its own.
bool OKECR(int f, int masque, int ncomp) {
  if (masque < 0 || masque > 15) return false;
  const bool e = masque & BIT_EFFORTS, s = masque & BIT_CONTRAINTES, d = masque & BIT_DEPLACEMENTS,
             p = masque & BIT_PRESSIONS;
  if (ncomp == 6) {
    switch (f) {
      case 1: return e;
      case 2: return s;
      case 4: return d;
      case 5: return p;
      default: return false;
    }
  }
  switch (f) {
    case 1: return e && !s;
    case 2: return s && !e;
    case 3: return e && s;
    case 4: return d && !p;
    case 5: return p && !d;
    case 6: return d && p;
    default: return false;
  }
}

// One group of columns of a family: its labels and the step between them.
struct Groupe {
  const Libelles* libelles;
  int premier_code, nombre, pas;
};
// The groups of family f for structure index ist: efforts 1..NDL, stresses
// NDL+1..NDL+NDP, displacements next NDL, pressures next NDP.
std::vector<Groupe> LOC_GROUPES(int f, int ist) {
  const int ndl = TAB_NDL[size_t(ist - 1)], ndp = TAB_NDP[size_t(ist - 1)];
  const Groupe efforts{&LIBS_SOLLS, 1, ndl, 13}, contraintes{&LIBS_CONTR, ndl + 1, ndp, 12},
      deplacements{&LIBS_DEPLAS, ndl + ndp + 1, ndl, 13}, pressions{&LIBS_PRESS, 2 * ndl + ndp + 1, ndp, 12};
  switch (f) {
    case 1: return {efforts};
    case 2: return {contraintes};
    case 3: return {efforts, contraintes};
    case 4: return {deplacements};
    case 5: return {pressions};
    case 6: return {deplacements, pressions};
    default: return {};
  }
}

// Defines and writes the headings of family f from line rr (the
// concomitance line first when given) and returns its value codes.
std::vector<int> LOC_LIGNE_TITRE(int f, int ist, int rr, const std::string& concomitance, VueK KA,
                                 CAR_MOD::TabCar& CAR) {
  std::string h = "   Barre   Abscisse ";
  std::vector<int> tab_pos;
  int col = 23;
  for (const Groupe& g : LOC_GROUPES(f, ist))
    for (int k = 1; k <= g.nombre; ++k) {
      LOC_PLACER(h, col, LOC_LIBELLE(*g.libelles, k, ist));
      tab_pos.push_back(g.premier_code + k - 1);
      col += g.pas;
    }
  h.resize(size_t(col - 3), ' ');
  LOC_TITRES_TABLE(rr, concomitance, h, KA, CAR);
  return tab_pos;
}

// The rows of one bar table: every bar of the record with results, or the
// requested numbers; columns the value codes of tab_pos.
struct TableBarres {
  R::RESU_STR& r;
  int unite;
  bool enveloppe;
  std::int32_t nb_codes;  // ordinary value codes + generalised stresses of the record
  VueK KA;
  CAR_MOD::TabCar& CAR;
};

// A value below the single-precision 1e-9 is printed as 0.
double LOC_ZERO(double x) { return std::abs(x) < double(1e-9f) ? 0.0 : x; }

void LOC_LST_BARRES(const TableBarres& t, const std::vector<std::int32_t>& liste, const std::vector<int>& tab_pos) {
  R::RESU_STR& r = t.r;
  const std::int32_t nb = std::int32_t(r.TAB_RESULTATS_BARS.size());
  // The bars of the table: bar j (0: a number not found) under `numero`.
  std::vector<std::pair<std::int32_t, std::int32_t>> objets;
  if (liste.empty()) {
    for (std::int32_t j = 1; j <= nb; ++j)
      if (r.TAB_RESULTATS_BARS[size_t(j - 1)].AVEC_RES) objets.emplace_back(j, r.NUMS_EXT_BARS[size_t(j - 1)]);
  } else {
    const LOC_Index index(r.NUMS_EXT_BARS, false);
    for (std::int32_t numero : liste) {
      const std::int32_t j = index.chercher(numero);
      objets.emplace_back(j <= nb && r.TAB_RESULTATS_BARS[size_t(j - 1)].AVEC_RES ? j : 0, numero);
    }
  }
  // The sections of a bar read; the record's current entries are left where
  // the walk of every section would leave them.
  auto sections = [&](std::int32_t j) {
    const auto& b = r.TAB_RESULTATS_BARS[size_t(j - 1)];
    return std::min<std::int32_t>(b.NBRE_SE, std::int32_t(b.TAB_RESULTATS_SE.size()));
  };
  // The rows of bar j: one (or a Min/Max pair) per section holding a value
  // of the table's codes.
  auto former = [&](std::int32_t k, LOC_Tranche& tr) {
    const auto [j, numero] = objets[size_t(k)];
    if (j == 0) return LOC_NON_DEFINI(tr, numero, "non defini ou non active");
    const size_t nb_rangs = size_t(std::max(t.nb_codes, 1));
    if (tr.rangs.size() != nb_rangs) {
      tr.rangs.resize(nb_rangs);
      tr.codage.clear();
    }
    const std::int32_t nse = sections(j);
    for (std::int32_t se = 1; se <= nse; ++se) {
      const R::VuesSectionLue s = R::RESU_SECTION_LUE(r, j, se);
      if (s.codage.empty()) continue;
      if (!std::ranges::equal(s.codage, tr.codage)) {
        std::int32_t nombre = 0;
        R::RESU_DECODAGE_SE(s.codage, tr.rangs, nombre);
        tr.codage.assign(s.codage.begin(), s.codage.end());
      }
      LigneFmt& mn = tr.mn.vider().X(1).I(numero, 10).X(3).F(s.xe, 8, 3);
      LigneFmt& mx = tr.mx.vider();
      if (t.enveloppe) {
        mn.X(1).A("Min");
        mx.X(23).A("Max");
      } else {
        mn.X(4);
      }
      // Blank columns after the last value write nothing (a record ends
      // where its last value does).
      size_t fin_mn = 0, fin_mx = 0;
      for (int code : tab_pos) {
        const std::int32_t rang = code >= 1 && code <= t.nb_codes ? tr.rangs[size_t(code - 1)] : 0;
        // Outside an envelope the second row is not written: not built.
        if (rang < 1 || size_t(rang) > s.premier.size()) {
          mn.X(12);
          if (t.enveloppe) mx.X(12);
          continue;
        }
        mn.X(1).G(LOC_ZERO(s.premier[size_t(rang - 1)]), 12, 5);
        fin_mn = mn.texte().size();
        if (!t.enveloppe) continue;
        mx.X(1).G(LOC_ZERO(s.second[size_t(rang - 1)]), 12, 5);
        fin_mx = mx.texte().size();
      }
      if (fin_mn == 0) continue;  // the section holds none of the table's codes
      const std::string_view l1 = std::string_view(mn.texte()).substr(0, fin_mn);
      if (t.enveloppe)
        tr.ajouter(numero, l1, std::string_view(mx.texte()).substr(0, fin_mx));
      else
        tr.ajouter(numero, l1, std::nullopt);
    }
  };
  // A blank line between the rows of two numbers, and before a number not found.
  bool un_numero = false;  // a number was printed by this table
  std::int32_t dernier_numero = 0;
  auto ecrire = [&](const LOC_Tranche& tr, const LOC_Groupe& g) {
    if (g.non_defini)
      GST_SAUTER_N_LIGNES(1);
    else if (un_numero && g.numero != dernier_numero)
      GST_SAUTER_N_LIGNES(1);
    un_numero = true;
    dernier_numero = g.numero;
    LOC_ECRIRE_GROUPE(t.unite, tr, g, t.KA, t.CAR);
  };
  // A group a section (the bars' mean, rounded up), of one row (two in an
  // envelope) of 27 characters and 13 a column.
  std::size_t nb_sections = 0, nb_barres = 0;
  for (const auto& o : objets)
    if (o.first > 0) nb_sections += std::size_t(std::max(sections(o.first), 0)), ++nb_barres;
  const std::size_t groupes = std::max<std::size_t>((nb_sections + nb_barres - 1) / std::max<std::size_t>(nb_barres, 1), 1);
  const LOC_Taille taille{groupes, groupes * (t.enveloppe ? 2 : 1) * (27 + 13 * tab_pos.size())};
  LOC_TABLE_PAR_BLOCS(std::int32_t(objets.size()), taille, former, ecrire);
  for (auto it = objets.rbegin(); it != objets.rend(); ++it)
    if (it->first > 0) {
      bool avec_res = false;
      std::int32_t nse = 0;
      R::RESU_POINTER_BAR(r, it->first, avec_res, nse);
      if (sections(it->first) > 0) R::RESU_POINTER_SE(r, sections(it->first));
      break;
    }
  GST_SAUTER_N_LIGNES(1);
}

}  // namespace

std::string LOC_CONCOMITANTS(int code_barre, int indice, std::string& libelle) {
  libelle.assign(10, ' ');
  if (code_barre < 1) return {};
  if (code_barre == 1) return std::string(INCOHERENCES);
  if (code_barre >= 22) {
    std::string l = std::string(CONC_CONTRG) + " " + FMT_FORTRAN_MOD::FMT_I(code_barre - 21, 9);
    return LOC_SANS_BLANCS_FIN(l);
  }
  // Value codes of a space frame, shifted by one: 1-6 efforts, 7-10 stresses,
  // 11-16 displacements, 17-20 pressures.
  const int code = code_barre - 1;
  std::string_view message;
  const Libelles* t;
  int k;
  if (code <= 6)
    message = CONC_EFFORT, t = &LIBS_SOLLS, k = code;
  else if (code <= 10)
    message = CONC_CONTRAINTE, t = &LIBS_CONTR, k = code - 6;
  else if (code <= 16)
    message = CONC_DEPLACEMENT, t = &LIBS_DEPLAS, k = code - 10;
  else
    message = CONC_PRESSION, t = &LIBS_PRESS, k = code - 16;
  libelle = LOC_LIBELLE_10(LOC_LIBELLE(*t, k, indice));
  return LOC_SANS_BLANCS_FIN(std::string(message) + libelle);
}

std::string RESU_NOM_COMPOSANTE(FamilleComposantes famille, int k, int type_pb) {
  int ist = 0, ncomp = 0, nval = 0;
  LOC_UTL_OPTIONS(type_pb, R::RES_CHARGEMENT, ist, ncomp, nval);
  static constexpr std::array<const Libelles*, 5> TABLES = {&LIBS_DEPLAS, &LIBS_FORCES, &LIBS_SOLLS, &LIBS_CONTR,
                                                            &LIBS_PRESS};
  if (famille < 0 || std::size_t(famille) >= TABLES.size()) return {};
  return LOC_SANS_BLANCS_FIN(LOC_SANS_BLANCS_DEBUT(LOC_LIBELLE(*TABLES[std::size_t(famille)], k, ist)));
}

void QORL0R_LST_BARRES(int code, R::RESU_STR& r, int unite, int rr, int& dernier, const ListeDemandes& ife,
                       std::int32_t pos, VueK KA, CAR_MOD::TabCar& CAR, const std::string& mention) {
  Comptes c;
  if (!LOC_COMPTES(code, r, c)) return;
  const R::PrologueLu p = R::LOC_PROLOGUE_2(r);
  const std::int32_t decalage = c.ncomp == 6 ? 20 : 10;  // ordinary value codes before the generalised stresses
  const std::int32_t ncg = std::int32_t(r.TAB_CONTR_G.size());
  // The request: its bars, option mask and generalised stresses.
  const std::int32_t n = std::max(ife(pos + 2), 0);
  std::vector<std::int32_t> liste;
  for (std::int32_t k = 1; k <= n; ++k) liste.push_back(ife(pos + 2 + k));
  // The bars asked for that these results do not hold (not defined, not
  // active): said once, all in one line, beside their lines in each table.
  const std::int32_t nb_barres = std::int32_t(r.TAB_RESULTATS_BARS.size());
  const LOC_Index index(r.NUMS_EXT_BARS, false);
  std::vector<std::int32_t> absentes;
  for (const std::int32_t numero : liste) {
    const std::int32_t j = index.chercher(numero);
    if (!(j <= nb_barres && r.TAB_RESULTATS_BARS[size_t(j - 1)].AVEC_RES)) absentes.push_back(numero);
  }
  if (!absentes.empty())
    DEC_MOD::DEC_SIGNALER_SANS_EFFET("RESULTATS, BARRE " + QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(absentes),
                                     "non definie ou non active : rien n'est liste");
  const int masque = ife(pos + 3 + n);
  std::int32_t ngen = ife(pos + 4 + n);
  const std::int32_t pos_gen = ife(pos + 5 + n);
  const bool toutes_contrg = ngen < 0;
  if (toutes_contrg) ngen = ncg;
  if (!toutes_contrg && pos_gen < 1) ngen = 0;  // no block of numbers: none asked
  const std::vector<R::CONTR_G_STR> tab_contrg = r.TAB_CONTR_G;
  std::string libelle;
  const std::string concomitance = c.enveloppe ? LOC_CONCOMITANTS(p.centaines, c.ist, libelle) : mention;
  const TableBarres t{r, unite, c.enveloppe, decalage + ncg, KA, CAR};

  for (int f = 1; f <= NB_FAMILLES; ++f) {
    LOC_COUPER_TITRE(rr, KA, CAR);
    if (!OKECR(f, masque, c.ncomp)) continue;
    std::vector<int> tab_pos;
    if (dernier != TABLE_FAMILLE_BARRES + f) {
      tab_pos = LOC_LIGNE_TITRE(f, c.ist, rr, concomitance, KA, CAR);
      dernier = TABLE_FAMILLE_BARRES + f;
    } else {
      // No heading: the columns of the previous table of the same family.
      for (const Groupe& g : LOC_GROUPES(f, c.ist))
        for (int k = 0; k < g.nombre; ++k) tab_pos.push_back(g.premier_code + k);
    }
    LOC_LST_BARRES(t, liste, tab_pos);
  }

  // Generalised stresses, at most five columns a table.
  std::int32_t pris = 0;  // requested generalised stresses taken so far
  bool premiere = true;
  while (pris < ngen) {
    LOC_COUPER_TITRE(rr, KA, CAR);
    if (premiere) dernier = TABLE_CONTRG;
    premiere = false;
    std::vector<int> tab_pos;
    std::vector<std::int32_t> numeros;
    int ligne = rr;
    while (pris < ngen && int(tab_pos.size()) < MAX_COLONNES_CONTRG) {
      std::int32_t j = 0;
      std::int32_t numero = 0;
      if (toutes_contrg) {
        j = pris + 1;
        numero = tab_contrg[size_t(j - 1)].NUM_EXT_CONTR_G;
      } else {
        numero = ife(pos_gen + pris);
        for (std::int32_t i = 1; i <= ncg && j == 0; ++i)
          if (tab_contrg[size_t(i - 1)].NUM_EXT_CONTR_G == numero) j = i;
      }
      ++pris;
      if (j == 0) {
        LOC_ECRIRE(unite, {LigneFmt().X(1).A("Contrainte :").I(numero, 10).A(" n'est pas en base de donnees").texte()},
                   KA, CAR);
        continue;
      }
      const std::span<const char> titre = R::RESU_PT_TITRE_CONTR_G(tab_contrg[size_t(j - 1)]);
      LOC_DEFINIR_TITRE(ligne++, "Contrainte :" + FMT_FORTRAN_MOD::FMT_I(numero, 9) + std::string(titre.begin(), titre.end()),
                        KA, CAR);
      tab_pos.push_back(decalage + j);
      numeros.push_back(numero);
    }
    if (tab_pos.empty()) break;
    ++ligne;  // one empty line under the titles
    if (!concomitance.empty()) LOC_DEFINIR_TITRE(ligne++, concomitance, KA, CAR);
    std::string h = "   Barre Abscisse";
    for (size_t k = 0; k < numeros.size(); ++k) LOC_PLACER(h, 25 + 12 * int(k), FMT_FORTRAN_MOD::FMT_I(numeros[k], 9));
    h.resize(size_t(22 + 12 * int(numeros.size())), ' ');
    LOC_DEFINIR_TITRE(ligne, h, KA, CAR);
    GST_ECRITURE_TITRELOCAL(rr, KA, CAR);
    LOC_LST_BARRES(t, liste, tab_pos);
  }
  LOC_COUPER_TITRE(rr, KA, CAR);
}

void QORL0R_LST_CABLES(int code, R::RESU_STR&, int unite, int rr, int& dernier, const ListeDemandes& ife,
                       std::int32_t pos, std::int32_t numero, VueK KA, CAR_MOD::TabCar& CAR) {
  // Combinations, envelopes and moving-load cases have no cable table.
  if (code == DEM_COMBINAISON || code == DEM_ENVELOPPE || code == DEM_SURCHARGE) return;
  dernier = TABLE_CABLES;
  const std::int32_t n = ife(pos + 2);
  std::vector<std::int32_t> numeros;
  for (std::int32_t k = 1; k <= n; ++k) numeros.push_back(ife(pos + 2 + k));
  int ier = 0;
  BD_VOISINS_RESULTATS_MOD::VOISINS().QORL0R_LST_CABLES(code, unite, rr, n < 1, numeros, numero, KA, CAR, ier);
}

void QORL0R_LST_BARRES_FEU(R::RESU_STR&, int unite, int rr, int& dernier, const ListeDemandes& ife,
                           std::int32_t pos, std::int32_t numero, VueK KA, CAR_MOD::TabCar& CAR) {
  dernier = TABLE_FEU;
  const std::int32_t n = ife(pos + 2);
  std::vector<std::int32_t> barres;
  for (std::int32_t k = 1; k <= n; ++k) barres.push_back(ife(pos + 2 + k));
  // The bar listings write their headings on lines 2 and 3: the case's lines
  // are kept to be given back.
  std::vector<std::string> titre;
  for (int k = 1; k < rr; ++k) {
    std::string t;
    int lg = 0;
    GST_DEF_1LIGNE_TITRELOCAL(0, k, lg, t, KA, CAR);
    titre.push_back(t.substr(0, std::size_t(std::max(lg, 0))));
  }
  auto& v = BD_VOISINS_RESULTATS_MOD::VOISINS();
  if (OPT_FEU_BARRES.cara_chaud) v.FEU_LST_BARRES_CARA_CHAUD(unite, numero, barres, KA, CAR);
  if (OPT_FEU_BARRES.temperatures)
    v.FEU_LST_BARRES_TEMP_CTR(unite, numero, OPT_FEU_BARRES.entier, OPT_FEU_BARRES.minimum, OPT_FEU_BARRES.maximum,
                              barres, KA, CAR);
  // Every line removed, then the case's lines set again (a line it left
  // empty stays empty).
  LOC_COUPER_TITRE(1, KA, CAR);
  for (int k = 1; k < rr; ++k)
    if (!titre[std::size_t(k - 1)].empty()) LOC_DEFINIR_TITRE(k, titre[std::size_t(k - 1)], KA, CAR);
}

// ======================================================================================================
// Frame of one case
// ======================================================================================================
// A fire case moves each bar onto its hot neutral fibre (eccentric ends): its
// bar moments are about that fibre, its reactions, node results and forces
// N about the line of the nodes.
constexpr std::string_view MENTION_MOMENTS_FEU =
    " Moments des barres autour de leur fibre neutre a chaud (CARAC CHAUD) ; N, reactions et noeuds sur la ligne "
    "des noeuds";

void QORL0R_ECRIRE_CHARGEMENT(int unite, int code, std::int32_t numero, const ListeDemandes& ife,
                              std::int32_t pos_objets, VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR, int& ier) {
  R::RESU_STR r;
  R::RESU_LIRE_BD(code, numero, r, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_VELD, 1);
    R::RESU_VIDER(r);
    return;
  }
  int apres_titre = 4;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, apres_titre);
  // Heading: "--- RESULTATS <word> :" and the number in the 9 columns after it.
  // A case that did not converge, or failed, says so on its first line.
  const std::string mention = R::RESU_MENTION(r);
  const std::string entete =
      LOC_TEXTE_NUMERO("--- RESULTATS " + LOC_SANS_BLANCS_FIN(LOC_MOT_GENRE(code)) + " :", numero, 9, " ---") +
      (mention.empty() ? "" : " " + mention + " ---");
  LOC_DEFINIR_TITRE(1, entete, KA, CAR);
  int rr = 3;
  if (!r.TITRE_GENERAL.empty()) {
    LOC_DEFINIR_TITRE(3, "Titre : " + std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()), KA, CAR);
    rr = 5;
  }
  LOC_DEFINIR_TITRE(rr - 1, " ", KA, CAR);
  GST_ECRITURE_TITRELOCAL(1, KA, CAR);
  // A combination or envelope made without some of its cases: said, and no
  // value listed as if it were whole.
  if (R::RESU_INCOMPLET(r)) {
    LOC_ECRIRE(unite, {" " + std::string(R::RESU_MENTION_INCOMPLET) +
                          " : des cas nommes n'ont pas de resultats en base (voir le titre) ; aucune valeur listee",
                       ""},
               KA, CAR);
    GST_INIT_0_TITRE_LOCAL(KA);
    R::RESU_VIDER(r);
    return;
  }
  // Repeated after every page break with "   (suite)".
  LOC_DEFINIR_TITRE(1, entete + "   (suite)", KA, CAR);

  // Reactions asked in both axes: each table says its own.
  bool locales = false, globales = false;
  for (std::int32_t p = pos_objets; p > 0 && ife(p) != DEM_FIN;) {
    if (ife(p) == DEM_APPUIS) (LOC_APPUIS_LOCAUX(ife, p) ? locales : globales) = true;
    const std::int32_t lien = ife(p + 1);
    p = lien > p ? lien : 0;
  }
  // A spectral case's reactions in the supports' axes: their own
  // combination (a project saved before it was stored has none: its record
  // holds that combination turned back, which turns again into it).
  BD_VOISINS_RESULTATS_MOD::Table3 reactions_locales;
  bool dans_leurs_axes = false;
  if (auto& lire = BD_VOISINS_RESULTATS_MOD::VOISINS().SPEC_TABSPEC_COMB_LIRE;
      locales && code == DEM_SPECTRES && lire.installee()) {
    int st = 0;
    lire(numero, BD_VOISINS_RESULTATS_MOD::SPEC_CODE_REACTIONS_LOCALES, reactions_locales, dans_leurs_axes, st);
    if (st != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_VELD, 1);
      GST_INIT_0_TITRE_LOCAL(KA);
      R::RESU_VIDER(r);
      return void(ier = 15);
    }
  }
  int dernier = TABLE_AUCUNE;
  for (std::int32_t p = pos_objets; p > 0;) {
    const int objet = ife(p);
    if (objet == DEM_NOEUDS) {
      QORL0R_LST_NOEUDS(code, r, unite, rr, dernier, ife, p, KA, CAR);
    } else if (objet == DEM_APPUIS) {
      QORL0R_LST_APPUIS(code, r, unite, rr, dernier, ife, p, KA, WB, KB, CAR, locales && globales,
                        dans_leurs_axes ? &reactions_locales : nullptr);
    } else if (objet == DEM_BARRES) {
      if (code == DEM_INCENDIE && (OPT_FEU_BARRES.cara_chaud || OPT_FEU_BARRES.temperatures))
        QORL0R_LST_BARRES_FEU(r, unite, rr, dernier, ife, p, numero, KA, CAR);
      else
        QORL0R_LST_BARRES(code == DEM_INCENDIE ? DEM_CHARGEMENT : code, r, unite, rr, dernier, ife, p, KA, CAR,
                          code == DEM_INCENDIE ? std::string(MENTION_MOMENTS_FEU) : std::string());
    } else if (objet == DEM_CABLES) {
      QORL0R_LST_CABLES(code, r, unite, rr, dernier, ife, p, numero, KA, CAR);
    } else {
      break;
    }
    const std::int32_t lien = ife(p + 1);
    p = lien > p ? lien : 0;
  }
  GST_INIT_0_TITRE_LOCAL(KA);
  R::RESU_VIDER(r);
}

// ======================================================================================================
// Cases of one run of family records
// ======================================================================================================
void QOR_RESU_ECRITURE_RESULTATS_CHARGE_ENVELOPPE(int unite, const ListeDemandes& ife, std::int32_t& pos_famille,
                                                  std::int32_t pos_objets, VueK KA, VueV WB, VueK KB,
                                                  CAR_MOD::TabCar& CAR, int& ier) {
  namespace L = QOR_LST_CODES_MOD;
  ier = 0;
  while (pos_famille > 0) {
    const std::int32_t rec = pos_famille;
    const int code = ife(rec);
    const std::int32_t n = ife(rec + 2);
    std::string nom1, nom2;
    L::LST_NOMS_CONNEXIONS(code, nom1, nom2);
    if (nom1 == "- ") break;  // an object record, or a family without results
    const std::int32_t lien = ife(rec + 1);
    pos_famille = lien > rec ? lien : 0;
    auto lister = [&](std::int32_t numero) {
      int st = 0;
      QORL0R_ECRIRE_CHARGEMENT(unite, code, numero, ife, pos_objets, KA, WB, KB, CAR, st);
    };
    if (n < 1) {
      // Every stored case, in increasing order.
      for (std::int32_t dernier = 0;;) {
        std::int32_t trouve = 0;
        int st = 0;
        L::LST_RECHERCH_NUM_BD(nom1, trouve, L::REL_SUIVANT, dernier + 1, st);
        if (st == L::LST_ABSENT) break;
        if (st != L::LST_OK) {
          QORERR_MOD::QORERR_SIGNALER(MSG_VELD, 1);
          ier = 15;
          break;
        }
        lister(trouve);
        dernier = trouve;
      }
      continue;
    }
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t numero = ife(rec + 2 + k);
      bool existe = false;
      int st = 0;
      // A number no key can hold is not stored: said as such, the base is
      // not asked.
      if (numero >= 1 && numero <= BD_NUM_MOD::BD_NUM_MAX) L::LST_EXIST_NUM_BD(nom1, numero, existe, st);
      if (st != L::LST_OK) {
        QORERR_MOD::QORERR_SIGNALER(MSG_VELD, 1);
        ier = 15;
        break;
      }
      if (existe)
        lister(numero);
      else
        QORERR_MOD::QORERR_SIGNALER(R::RESU_MSG_NON_STOCKE, code, numero);
    }
  }
  GST_INIT_0_TITRE_LOCAL(KA);
  GST_SAUTER_N_LIGNES(1);
}

// ======================================================================================================
// Dispatch
// ======================================================================================================
namespace {
// A spectral request followed by object requests (RESULTATS SPECT 5 NOEUD 2)
// lists the objects from the cases' results records, as any family: set
// while such a request is read and listed.
bool SPECTRES_PAR_OBJETS = false;

bool LOC_EST_FAMILLE(int code) {
  return (code >= DEM_CHARGEMENT && code <= DEM_SURCHARGE) || code == DEM_INCENDIE || code == DEM_RESSORTS ||
         code == DEM_ETAT_FEU || (code == DEM_SPECTRES && SPECTRES_PAR_OBJETS);
}
bool LOC_EST_OBJET(int code) { return code >= DEM_NOEUDS && code <= DEM_CABLES; }
// The first record after the run of family records that starts at p (0 at
// the end of the list).
std::int32_t LOC_APRES_FAMILLES(const ListeDemandes& ife, std::int32_t p) {
  while (p > 0 && LOC_EST_FAMILLE(ife(p))) {
    const std::int32_t l = ife(p + 1);
    p = l > p ? l : 0;
  }
  return p;
}
}  // namespace

// ======================================================================================================
// Natural modes
// ======================================================================================================
namespace {
// One object of the dynamics under its heading, kept as local title (with
// "   (suite)" after a page break): `lister(ier)` lists it; on failure
// `erreur` goes to the console, otherwise the title is cut back to the
// heading and one line is skipped.
template <class Lister>
void LOC_LISTER_SOUS_TITRE(const std::string& entete, const char* erreur, VueK KA, CAR_MOD::TabCar& CAR, int& ier,
                           Lister lister) {
  int apres_titre = 4;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, apres_titre);
  LOC_DEFINIR_TITRE(1, entete, KA, CAR);
  LOC_DEFINIR_TITRE(2, " ", KA, CAR);
  GST_ECRITURE_TITRELOCAL(1, KA, CAR);
  LOC_DEFINIR_TITRE(1, entete + "   (suite)", KA, CAR);
  lister(ier);
  if (ier != 0) {
    TEXTE_MOD::ECRIRE_CONSOLE(erreur);
  } else {
    LOC_COUPER_TITRE(3, KA, CAR);
    GST_SAUTER_N_LIGNES(1);
  }
  GST_INIT_0_TITRE_LOCAL(KA);
}

// One mode of the stored table: its heading as local title, then the mode
// listing of the dynamics.
void QORL0R_ECRIRE_MODE(int unite, std::int32_t mode, VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  LOC_LISTER_SOUS_TITRE(LOC_TEXTE_NUMERO("--- RESULTATS DU MODE PROPRE :", mode, 9, " ---"), "erreur liste mode", KA,
                        CAR, ier,
                        [&](int& st) { QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES().LISTER_MODE(mode, unite, KA, CAR, st); });
}
}  // namespace

void QOR_RESU_ECRITURE_RESULTATS_MODE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA,
                                      CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  const int code = ife(pos), n = ife(pos + 2);
  bool existe = false, frequences = false, formes = false;
  int nb_mode = 0;
  QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES().LIRE_TABLE(existe, nb_mode, frequences, formes, ier);
  if (ier != 0 || !existe) return;
  // A request that lists nothing says so: no block asked (neither
  // FREQUENCES nor DEPLA since the run), or no mode stored.
  if (!frequences && !formes)
    QORERR_MOD::QORERR_SIGNALER(MSG_RIEN_LISTE_MODE, 1);
  else if (nb_mode == 0)
    QORERR_MOD::QORERR_SIGNALER(MSG_RIEN_LISTE_MODE, 2);
  if (frequences || formes) {
    const int nb = n < 1 ? nb_mode : n;
    for (int k = 1; k <= nb && ier == 0; ++k) {
      const std::int32_t mode = n < 1 ? k : ife(pos + 2 + k);
      if (mode < 1 || mode > nb_mode) {
        QORERR_MOD::QORERR_SIGNALER(R::RESU_MSG_NON_STOCKE, code, mode);
        continue;
      }
      QORL0R_ECRIRE_MODE(unite, mode, KA, CAR, ier);
    }
  }
  GST_INIT_0_TITRE_LOCAL(KA);
  GST_SAUTER_N_LIGNES(1);
}

namespace {
// One mode of a spectral case: its heading as local title, then the per-mode
// listing of the dynamics.
void QORL0R_ECRIRE_MODE_SPECTRE(int unite, std::int32_t cas, int mode, const std::vector<std::int32_t>& barres,
                                VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR, int& ier) {
  const std::string entete =
      LOC_TEXTE_NUMERO(LOC_TEXTE_NUMERO("--- RESULTATS REPONSE SPECTRE :", cas, 5, " / MODE :"), mode, 5, " ---");
  LOC_LISTER_SOUS_TITRE(entete, "erreur liste spectre", KA, CAR, ier, [&](int& st) {
    QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES().LISTER_MODE_SPECTRE(cas, mode, unite, barres, OPT_REACTIONS_LOCALES,
                                                                   KA, KB, WB, CAR, st);
  });
}

// The numbers of the record at p (none when p is not a record of the code).
std::vector<std::int32_t> LOC_NUMEROS_DEMANDE(const ListeDemandes& ife, std::int32_t p, int code) {
  std::vector<std::int32_t> v;
  if (p < 1 || ife(p) != code) return v;
  for (std::int32_t k = 1; k <= ife(p + 2); ++k) v.push_back(ife(p + 2 + k));
  return v;
}
}  // namespace

namespace {
// The request's output words and bars stored as the spectral selection that
// the listings read; false (status in ier) when it cannot be stored.
bool LOC_FIXER_SELECTION_SPECTRE(const std::vector<std::int32_t>& barres, int& ier) {
  auto& fixer = QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES().FIXER_SORTIE_SPECTRES;
  fixer(OPT_SORTIES_SPECTRE, barres, ier);
  return ier == 0;
}

// Calls `lister` for each spectral case asked (every stored one when none is
// named) with its number of modes; a named case whose results are not stored
// is told and passed over. Stops at the first failure (ier, which `lister`
// may set too).
void LOC_CHAQUE_CAS_SPECTRAL(std::vector<std::int32_t> cas, int& ier,
                             const std::function<void(std::int32_t n, int nb_modes)>& lister) {
  auto& v = QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES();
  const bool tous = cas.empty();
  if (tous) v.CAS_SPECTRAUX(cas, ier);
  for (const std::int32_t n : cas) {
    if (ier != 0) break;
    int nb_modes = 0;
    v.NB_MODES_SPECTRE(n, nb_modes, ier);
    if (ier != 0) break;
    if (nb_modes < 1) {
      if (!tous) QORERR_MOD::QORERR_SIGNALER(R::RESU_MSG_NON_STOCKE, DEM_SPECTRES, n);
      continue;
    }
    lister(n, nb_modes);
  }
}
}  // namespace

void QOR_RESU_ECRITURE_RESULTATS_SPECTRE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA, VueV WB,
                                         VueK KB, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  auto& v = QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES();
  if (!v.LISTER_SPECTRES.installee()) {
    v.LISTER_SPECTRES({}, unite, false, KA, KB, WB, CAR, ier);  // says the listing is not in this version
    ier = 0;
    return;
  }
  const std::vector<std::int32_t> cas = LOC_NUMEROS_DEMANDE(ife, pos, DEM_SPECTRES);
  if (!LOC_FIXER_SELECTION_SPECTRE(OPT_BARRES_SPECTRE, ier)) return;
  LOC_CHAQUE_CAS_SPECTRAL(cas, ier, [&](std::int32_t n, int) {
    int st = 0;
    LOC_LISTER_SOUS_TITRE(LOC_TEXTE_NUMERO("--- RESULTATS REPONSE SPECTRALE :", n, 9, " ---"), "erreur liste spectre",
                          KA, CAR, st, [&](int& s) {
                            v.LISTER_SPECTRES({n}, unite, OPT_REACTIONS_LOCALES, KA, KB, WB, CAR, s);
                          });
    if (st != 0) ier = st;
  });
  GST_INIT_0_TITRE_LOCAL(KA);
  GST_SAUTER_N_LIGNES(1);
}

void QOR_RESU_ECRITURE_RESULTATS_SPECTRE_MODE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA, VueV WB,
                                              VueK KB, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  const auto suivant = [&](std::int32_t p) { return p > 0 && ife(p + 1) > p ? ife(p + 1) : 0; };
  const std::int32_t pos_modes = suivant(pos);
  const std::vector<std::int32_t> cas = LOC_NUMEROS_DEMANDE(ife, pos, DEM_SPECTRES);
  const std::vector<std::int32_t> modes = LOC_NUMEROS_DEMANDE(ife, pos_modes, DEM_SPECTRES);
  const std::vector<std::int32_t> barres = LOC_NUMEROS_DEMANDE(ife, suivant(pos_modes), DEM_SPECTRES);
  if (!LOC_FIXER_SELECTION_SPECTRE(barres, ier)) return;
  LOC_CHAQUE_CAS_SPECTRAL(cas, ier, [&](std::int32_t n, int nb_modes) {
    const int nb = modes.empty() ? nb_modes : int(modes.size());
    for (int k = 1; k <= nb; ++k) {
      const int mode = modes.empty() ? k : modes[std::size_t(k - 1)];
      if (mode < 1 || mode > nb_modes) {
        QORERR_MOD::QORERR_SIGNALER(R::RESU_MSG_NON_STOCKE, DEM_SPECTRES, mode);
        continue;
      }
      int st = 0;
      QORL0R_ECRIRE_MODE_SPECTRE(unite, n, mode, barres, KA, WB, KB, CAR, st);
    }
    GST_INIT_0_TITRE_LOCAL(KA);
    GST_SAUTER_N_LIGNES(1);
  });
}

void QOR_RESU_ECRITURE_RESULTATS_MODE_CRITIQUE(int unite, const ListeDemandes& ife, std::int32_t pos, VueK KA,
                                               CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  BD_VOISINS_RESULTATS_MOD::TableModesCritiques t;
  bool present = false;
  auto& v = BD_VOISINS_RESULTATS_MOD::VOISINS();
  v.DZZ_TABMODS_LIRE_EN_BD(t, present, ier);
  if (ier != 0 || !present) return;
  const std::int32_t nb = std::int32_t(t.modes.size()), n = ife(pos + 2);
  std::vector<std::int32_t> modes;
  // A request that lists nothing says so: no block asked (neither MODE nor
  // DEPLA since the run), or no mode stored.
  if (!t.sortie_frequence && !t.sortie_deplacement)
    QORERR_MOD::QORERR_SIGNALER(MSG_RIEN_LISTE_FLAMB, 1);
  else if (nb == 0)
    QORERR_MOD::QORERR_SIGNALER(MSG_RIEN_LISTE_FLAMB, 2);
  if (t.sortie_frequence || t.sortie_deplacement) {
    for (std::int32_t k = 1; k <= (n < 1 ? nb : n); ++k) {
      const std::int32_t m = n < 1 ? k : ife(pos + 2 + k);
      if (m >= 1 && m <= nb)
        modes.push_back(m);
      else
        QORERR_MOD::QORERR_SIGNALER(R::RESU_MSG_NON_STOCKE, DEM_MODES_CRITIQUES, m);
    }
  }
  for (const std::int32_t m : modes) {
    int apres_titre = 4;
    GST_INIT_NB_LIGNE_APRES_TITRE(1, apres_titre);
    const std::string entete = LOC_TEXTE_NUMERO("--- RESULTATS DU MODE CRITIQUE :", m, 9, " ---");
    LOC_DEFINIR_TITRE(1, entete, KA, CAR);
    LOC_DEFINIR_TITRE(2, " ", KA, CAR);
    GST_ECRITURE_TITRELOCAL(1, KA, CAR);
    LOC_DEFINIR_TITRE(1, entete + "   (suite)", KA, CAR);
    v.DZL_RESU_LISTE_MODE_CRITIQUE(m, unite, KA, CAR, ier);
    if (ier != 0) {
      TEXTE_MOD::ECRIRE_CONSOLE("erreur liste mode critique");
      return;
    }
    LOC_COUPER_TITRE(3, KA, CAR);
    GST_SAUTER_N_LIGNES(1);
    GST_INIT_0_TITRE_LOCAL(KA);
  }
  GST_INIT_0_TITRE_LOCAL(KA);
  GST_SAUTER_N_LIGNES(1);
}

namespace {
// One history: its heading (number and title) as local title, its object
// tables, then its output switches 1 to 7 cleared.
void QORL0R_ECRIRE_HISTORIQUE(int unite, std::int32_t numero, int code_objet, const std::vector<std::int32_t>& objets,
                              VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR, int& ier) {
  auto& v = QOR_RESU_VOISINS_MOD::RESU_VOISINS_HISTOIRES();
  bool existe = false;
  std::int32_t nb_pas = 0;
  std::string titre;
  v.RECHERCHER(numero, existe, nb_pas, titre, ier);
  if (ier != 0 || !existe || nb_pas < 1) return;
  int apres_titre = 4;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, apres_titre);
  std::string entete = LOC_TEXTE_NUMERO("--- RESULTATS DE L HISTORIQUE :", numero, 9, " ---");
  if (!titre.empty()) entete += " " + titre;
  LOC_DEFINIR_TITRE(1, entete, KA, CAR);
  LOC_DEFINIR_TITRE(2, " ", KA, CAR);
  GST_ECRITURE_TITRELOCAL(1, KA, CAR);
  LOC_DEFINIR_TITRE(1, entete + "   (suite)", KA, CAR);
  v.LISTER(unite, numero, code_objet, objets, OPT_REACTIONS_LOCALES, KA, KB, WB, CAR, ier);
  LOC_COUPER_TITRE(3, KA, CAR);
  const std::array<int, 8> efface{0, 0, 0, 0, 0, 0, 0, -1};
  int st = 0;
  v.FIXER_SORTIE(numero, efface, existe, st);
  if (ier == 0) ier = st;
  GST_INIT_0_TITRE_LOCAL(KA);
}
}  // namespace

void QOR_RESU_ECRITURE_RESULTATS_HISTORIQUE(int unite, const ListeDemandes& ife, std::int32_t pos, std::int32_t pos_objets,
                                            VueK KA, VueV WB, VueK KB, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  auto& v = QOR_RESU_VOISINS_MOD::RESU_VOISINS_HISTOIRES();
  std::vector<std::int32_t> stockees;
  v.NUMEROS(stockees, ier);
  if (ier == 0) {  // with none stored, a history named is said not stored
    const std::int32_t n = ife(pos + 2);
    std::vector<std::int32_t> liste;
    if (n < 1) liste = stockees;
    for (std::int32_t k = 1; k <= n; ++k) liste.push_back(ife(pos + 2 + k));
    int code_objet = DEM_FIN;
    std::vector<std::int32_t> objets;
    if (pos_objets > 0) {
      code_objet = ife(pos_objets);
      if (code_objet == DEM_NOEUDS || code_objet == DEM_BARRES)
        for (std::int32_t k = 1; k <= ife(pos_objets + 2); ++k) objets.push_back(ife(pos_objets + 2 + k));
    }
    for (const std::int32_t h : liste) {
      bool existe = false;
      std::int32_t nb_pas = 0;
      std::string titre;
      v.RECHERCHER(h, existe, nb_pas, titre, ier);
      if (ier != 0) break;
      if (!existe) {
        if (n >= 1) QORERR_MOD::QORERR_SIGNALER(R::RESU_MSG_NON_STOCKE, DEM_HISTOIRES, h);
        continue;
      }
      int st = 0;
      QORL0R_ECRIRE_HISTORIQUE(unite, h, code_objet, objets, KA, WB, KB, CAR, st);
    }
  }
  GST_INIT_0_TITRE_LOCAL(KA);
  GST_SAUTER_N_LIGNES(1);
}

namespace {
// The section temperatures of the request "FEU <fires> SECTION <sections>
// [FINLISTE <durations>]": the fire record at pos_feu (the first one met
// before the section record; none: nothing listed), the section record at
// pos_sections, the durations in the record after it. A listing that fails
// is said (message 1048).
void LOC_LST_SECTIONS_FEU(int unite, const ListeDemandes& ife, std::int32_t pos_feu, std::int32_t pos_sections,
                          VueK KA, CAR_MOD::TabCar& CAR) {
  if (pos_feu < 1 || ife(pos_feu) != DEM_FEU_TEMPERATURES || pos_sections < 1) return;
  const auto numeros = [&](std::int32_t p) {
    std::vector<std::int32_t> v;
    for (std::int32_t k = 1; k <= ife(p + 2); ++k) v.push_back(ife(p + 2 + k));
    return v;
  };
  const std::vector<std::int32_t> feux = numeros(pos_feu), sections = numeros(pos_sections);
  std::vector<double> durees;
  const std::int32_t apres = ife(pos_sections + 1);
  if (apres > pos_sections && ife(apres) == DEM_ARRET)
    for (const std::int32_t d : numeros(apres)) durees.push_back(double(d));
  int ier = 0;
  BD_VOISINS_RESULTATS_MOD::VOISINS().FEU_LST_SECTION_TEMPERATURE(unite, feux, sections, durees, KA, CAR, ier);
  if (ier != 0 && ier != QORERR_MOD::QORERR_NON_DISPONIBLE) QORERR_MOD::QORERR_SIGNALER(MSG_VELD, 1);
}
}  // namespace

void QOR_RESU_ECRITURE_RESULTATS_FORMATES(bool& modes, bool& spectres_combines, bool& spectres_par_mode,
                                          bool& modes_critiques, const ListeDemandes& ife, VueK KA, VueV WB,
                                          VueK KB, CAR_MOD::TabCar& CAR) {
  int pagination = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination, page, unite);
  // The next record after p; 0 at the end of the list (or on a link that
  // does not go forward).
  auto suivant = [&](std::int32_t p) {
    const std::int32_t l = ife(p + 1);
    return l > p ? l : 0;
  };
  std::int32_t pos = 1, pos_famille = 0, pos_objets = 0;
  bool famille = false, objets = false, histoire = false, feu_cas = false, feu_sections = false;
  while (pos > 0) {
    const int code = ife(pos);
    if (LOC_EST_FAMILLE(code)) {
      if (!famille) pos_famille = pos, famille = true;
    } else if (LOC_EST_OBJET(code)) {
      if (!objets || histoire) pos_objets = pos;
      objets = true;
    } else if (code == DEM_MODES_CRITIQUES && modes_critiques) {
      int st = 0;
      QOR_RESU_ECRITURE_RESULTATS_MODE_CRITIQUE(unite, ife, pos, KA, CAR, st);
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_MEMOIRE, 1);
      modes_critiques = false;
      pos = 0;
    } else if ((code == DEM_MODES && modes) || (code == DEM_SPECTRES && (spectres_combines || spectres_par_mode))) {
      pos_famille = pos;
    } else if (code == DEM_HISTOIRES) {
      pos_famille = pos;
      pos = suivant(pos);
      pos_objets = pos;
      histoire = true;
    } else if (code == DEM_SECTIONS_FEU) {
      feu_sections = feu_cas = true;
      pos_objets = pos;
    } else if (code == DEM_FEU_TEMPERATURES) {
      if (!feu_cas) pos_famille = pos, feu_cas = true;
    } else {
      break;  // the end of the list, a record that ends the walk, or a special family not asked for
    }
    if (famille && objets) {
      // A run followed by object requests is listed with them; the objects
      // read again before it serve only a run that has none of its own.
      const std::int32_t apres = LOC_APRES_FAMILLES(ife, pos_famille);
      if (apres > 0 && LOC_EST_OBJET(ife(apres))) pos_objets = apres;
      int st = 0;
      QOR_RESU_ECRITURE_RESULTATS_CHARGE_ENVELOPPE(unite, ife, pos_famille, pos_objets, KA, WB, KB, CAR, st);
      if (st != 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_MEMOIRE, 1);
        break;
      }
      // The first record after the run is read again: objects there serve
      // the families that follow them, a family starts the next run.
      pos = std::max(pos_famille, pos_objets);
      famille = objets = false;
    } else if (famille || objets) {
      pos = suivant(pos);
    }
    if (feu_sections) {
      LOC_LST_SECTIONS_FEU(unite, ife, pos_famille, pos_objets, KA, CAR);
      pos = 0;
    } else if (feu_cas) {
      pos = pos > 0 ? suivant(pos) : 0;
    }
    if (modes) {
      int st = 0;
      QOR_RESU_ECRITURE_RESULTATS_MODE(unite, ife, pos_famille, KA, CAR, st);
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_MEMOIRE, 1);
      modes = false;
      pos = 0;
    }
    if (spectres_combines && !spectres_par_mode && pos_famille > 0 && ife(pos_famille) == DEM_SPECTRES) {
      int st = 0;
      QOR_RESU_ECRITURE_RESULTATS_SPECTRE(unite, ife, pos_famille, KA, WB, KB, CAR, st);
      // A base that could not be read (the computed cases, a table) is said.
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_VELD, 1);
      spectres_combines = false;
      pos = 0;
    }
    if (spectres_par_mode && pos_famille > 0 && ife(pos_famille) == DEM_SPECTRES) {
      int st = 0;
      QOR_RESU_ECRITURE_RESULTATS_SPECTRE_MODE(unite, ife, pos_famille, KA, WB, KB, CAR, st);
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_VELD, 1);
      spectres_par_mode = false;
      pos = 0;
    }
    for (auto [drapeau, quoi] : {std::pair{&spectres_par_mode, "liste des reponses spectrales par mode"},
                                 {&spectres_combines, "liste des reponses spectrales"}}) {
      if (!*drapeau) continue;
      LOC_NON_DISPONIBLE(quoi);
      *drapeau = false;
      pos = 0;
    }
    if (histoire) {
      int st = 0;
      QOR_RESU_ECRITURE_RESULTATS_HISTORIQUE(unite, ife, pos_famille, pos_objets, KA, WB, KB, CAR, st);
      if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_MEMOIRE, 1);
      histoire = false;
      pos = 0;
    }
  }
}

// ======================================================================================================
// The command
// ======================================================================================================
namespace {

using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
namespace G = QOR_RESU_GRAMMAIRE_MOD;
namespace MC = QOR_MOTS_CLES;

constexpr int NB_SLOTS = 120;

void LOC_EFFACER_SLOTS(std::initializer_list<std::pair<int, int>> plages) {
  for (auto [de, a] : plages)
    for (int s = de; s <= a; ++s) TVD_ICLE(s) = 0;
}

// State of one command: the request list taken on the reader zone's stack.
struct EtatCommande {
  VueV VA;
  VueK KA;
  std::int32_t sommet = 0;   // the stack top at the start, in bytes
  std::int32_t ideb = 0;     // KA index of the list's first word
  std::int32_t lien = 0;     // KA index of the last record's link word, 0 none
  std::int32_t barre = 0;    // KA index of the bar record just written
  bool modes = false, spectres_combines = false, spectres_par_mode = false, critiques = false, histoires = false;
  bool abscisses_videes = false;       // the cables' output abscissae were emptied in this command
  bool familles = false, objets = false;  // requests of families of cases, of objects
  bool demandes = false;  // a request was read (listed since or not): a line after it may be taken for more
  bool en_attente = false;  // requests written and not listed yet
  bool fin_par_commande = false;  // a line that begins the next command ended this one
  std::vector<std::int32_t> cables{};  // the cables of the last cable request
  std::vector<std::int32_t> numeros_histoires{};  // the histories of the last time-history request (none: all)
  // In a spectral request, the list read next is its bars, or the numbers
  // given after APPUI, or bars after the output words of a per-mode request
  // (whose bars' record is written).
  enum class ListeSpectre { BARRES, APPUIS, BARRES_APRES_SORTIES } liste_spectre = ListeSpectre::BARRES;
};

// The output switches of a time-history request stored in the run
// description of each history named (every stored one when none is named):
// the switches given are set, the others of flags 1 to 7 cleared.
void LOC_SORTIES_HISTOIRES(const std::vector<std::int32_t>& numeros) {
  auto& v = QOR_RESU_VOISINS_MOD::RESU_VOISINS_HISTOIRES();
  if (!v.FIXER_SORTIE.installee()) return;
  const auto oui = [](int slot) { return TVD_ICLE(slot) != 0 ? 1 : 0; };
  // Displacements, velocities, accelerations, efforts, reactions, stresses,
  // pressures, generalised stresses.
  std::array<int, 8> d{oui(18), oui(26), oui(27), oui(17), oui(G::RESULTATS_ICLE_HISTOIRE_REACTIONS), oui(20), oui(21),
                       oui(22) != 0 ? 1 : -1};
  std::vector<std::int32_t> liste = numeros;
  int ier = 0;
  if (liste.empty()) v.NUMEROS(liste, ier);
  for (const std::int32_t n : liste) {
    bool existe = false;
    v.FIXER_SORTIE(n, d, existe, ier);
  }
}

// Whether the word waiting is the axes item (LOCAL or GLOBAL) that the
// time-history grammar records after APPUI and gives back.
bool LOC_AXES_RENDUS() {
  const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
  const int axes = TVD_ICLE(G::RESULTATS_ICLE_AXES_APPUIS);
  return DEC_MOD::DEC_NB_MOTS_EN_ATTENTE > 0 && j.type == DEC_MOD::JETON_MOT && axes != 0 && j.code == axes;
}

// The numbers of the last list read: the integer part of each value (0, after
// message 1116, for a value no integer holds).
std::vector<std::int32_t> LOC_NUMEROS_LUS(VueV VA) {
  const std::int32_t n = DEC_MOD::DEC_LISTE_NB(), o = DEC_MOD::DEC_LISTE_ORIGINE();
  std::vector<std::int32_t> v(size_t(std::max(n, 0)), 0);
  for (std::int32_t k = 0; k < n; ++k) DEC_MOD::DEC_ENTIER(VA.lire(o + k), v[size_t(k)], "numero");
  return v;
}

// n zeroed integers at the top of the reader zone's stack; their first KA
// index. A zone too small stops the program after the allocator's messages.
std::int32_t LOC_ALLOUER(EtatCommande& e, std::int32_t n) {
  std::int32_t indice = 0;
  int ier = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, n, VAKA_MOD::GENRE_ENTIER, indice, e.VA, e.KA, ier);
  return indice;
}

// A record {code, link, N, numbers} and `supplement` more words, chained after
// the last one; its KA index.
std::int32_t LOC_ECRIRE_DEMANDE(EtatCommande& e, int code, const std::vector<std::int32_t>& numeros,
                                std::int32_t supplement = 0) {
  const std::int32_t n = std::int32_t(numeros.size());
  const std::int32_t i = LOC_ALLOUER(e, n + 3 + supplement);
  if (e.lien > 0) e.KA(e.lien) = i - e.ideb + 1;
  e.lien = i + 1;
  e.KA(i) = code;
  e.KA(i + 2) = n;
  for (std::int32_t k = 0; k < n; ++k) e.KA(i + 3 + k) = numeros[size_t(k)];
  e.en_attente = true;
  return i;
}

// Every record written so far is discarded.
void LOC_ABANDONNER_DEMANDES(EtatCommande& e) {
  int ier = 0;
  VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(e.sommet, e.KA, ier);
  e.lien = 0;
  e.barre = 0;
  e.en_attente = false;
}

// The options of the bar record just written (mask, generalised stresses,
// fire options), then the option slots cleared.
void LOC_OPTIONS_BARRES(EtatCommande& e) {
  const std::int32_t i = e.barre;
  if (!QOR_VERIFIER(i >= 1, "options de resultats sans demande de barres")) return;
  const std::int32_t n = e.KA(i + 2);
  std::int32_t masque = TVD_ICLE(G::RESULTATS_ICLE_EFFORTS) + TVD_ICLE(G::RESULTATS_ICLE_DEPLACEMENTS) +
                        TVD_ICLE(G::RESULTATS_ICLE_CONTRAINTES) + TVD_ICLE(G::RESULTATS_ICLE_PRESSIONS);
  std::int32_t ngen = 0, position = 0;
  if (TVD_ICLE(G::RESULTATS_ICLE_CONTRG) != 0) {
    const std::vector<std::int32_t> numeros = LOC_NUMEROS_LUS(e.VA);
    if (numeros.empty()) {
      ngen = -1;
    } else {
      ngen = std::int32_t(numeros.size());
      const std::int32_t b = LOC_ALLOUER(e, ngen);
      for (std::int32_t k = 0; k < ngen; ++k) e.KA(b + k) = numeros[size_t(k)];
      position = b - e.ideb + 1;
    }
  } else {
    if (masque == 0) masque = 1;
    if (TVD_ICLE(G::RESULTATS_ICLE_TEMPERATURES) != 0) {
      masque = 0;
      OPT_FEU_BARRES.temperatures = true;
      std::int32_t entier = 0;
      if (TVD_X(G::RESULTATS_X_TEMPERATURE) != 0.0)
        DEC_MOD::DEC_ENTIER(TVD_X(G::RESULTATS_X_TEMPERATURE), entier, "option de temperature");
      OPT_FEU_BARRES.entier = entier;
      OPT_FEU_BARRES.maximum = TVD_ICLE(G::RESULTATS_ICLE_FEU_MAXIMUM) != 0;
      OPT_FEU_BARRES.minimum = TVD_ICLE(G::RESULTATS_ICLE_FEU_MINIMUM) != 0;
    }
    if (TVD_ICLE(G::RESULTATS_ICLE_CARA_CHAUD) != 0) {
      masque = 0;
      OPT_FEU_BARRES.cara_chaud = true;
    }
  }
  e.KA(i + 3 + n) = masque;
  e.KA(i + 4 + n) = ngen;
  e.KA(i + 5 + n) = position;
  LOC_EFFACER_SLOTS({{G::RESULTATS_ICLE_EFFORTS, G::RESULTATS_ICLE_PRESSIONS},
                     {G::RESULTATS_ICLE_TEMPERATURES, G::RESULTATS_ICLE_CARA_CHAUD},
                     {G::RESULTATS_ICLE_FEU_MAXIMUM, G::RESULTATS_ICLE_FEU_MINIMUM}});
  TVD_X(G::RESULTATS_X_TEMPERATURE) = 0.0;
}

// The listing of the requests read so far. Returns false when the command
// must end (the listing was reached at the end of the input).
bool LOC_LISTER(EtatCommande& e, VueV WB, VueK KB, CAR_MOD::TabCar& CAR) {
  // The end record {22, 0}, chained after the last one.
  const std::int32_t i = LOC_ALLOUER(e, 2);
  if (e.lien > 0) e.KA(e.lien) = i - e.ideb + 1;
  e.lien = i + 1;
  e.KA(i) = DEM_FIN;
  e.en_attente = false;
  const bool speciale = e.modes || e.spectres_combines || e.spectres_par_mode || e.critiques || e.histoires;
  // Objects without any family of cases name no result: said, not silence.
  if (!speciale && e.objets && !e.familles) QORERR_MOD::QORERR_SIGNALER(MSG_SYNTAXE, SYNTAXE_SANS_FAMILLE);
  QOR_RESU_ECRITURE_RESULTATS_FORMATES(e.modes, e.spectres_combines, e.spectres_par_mode, e.critiques,
                                       ListeDemandes{e.KA, e.ideb}, e.KA, WB, KB, CAR);
  OPT_FEU_BARRES.cara_chaud = OPT_FEU_BARRES.temperatures = false;
  SPECTRES_PAR_OBJETS = false;
  if (speciale) {
    e.histoires = false;
    OPT_REACTIONS_LOCALES = false;
    LOC_ABANDONNER_DEMANDES(e);
  }
  return DEC_MOD::DEC_ETAT_LECTEUR.type != DEC_MOD::JETON_FIN_ENTREE;
}

// The words of the command that also begin a definition: a line that begins
// with one, after a line of requests, is read as more requests, which the
// user may not have meant (message 1190 says so).
bool LOC_MOT_DE_DEFINITION(int code) {
  switch (code) {
    case MC::MOT_NOEUD: case MC::MOT_BARRE: case MC::MOT_APPUI: case MC::MOT_CABLE: case MC::MOT_CHARG:
    case MC::MOT_COMB: case MC::MOT_ENV: case MC::MOT_PHASAGE: case MC::MOT_SECTION: case MC::MOT_SURCH:
    case MC::MOT_SPECT: case MC::MOT_INCEN: case MC::MOT_FEU:
      return true;
    default:
      return false;
  }
}

// The rest of the current line holds a keyword that no request of the
// command takes (SPECTRE 1 EUROCODE ..., SPECTRE 10 CQC ...): the line that
// begins with a word of a definition is then that definition, the next
// command. Numbers, texts in quotes and expressions in brackets are passed
// over; a ';' ends the look.
bool LOC_RESTE_HORS_COMMANDE() {
  std::vector<std::int32_t> codes(4096);
  int nb = 0;
  DEC_GRAMMAIRE_MOD::DEC_CODES_MOTS_GRAMMAIRE(G::GRAM_RESULTATS().original(), codes, nb);
  codes.resize(std::size_t(std::clamp(nb, 0, int(codes.size()))));
  const std::string reste = DEC_LECTEUR_MOD::DEC_RESTE_LIGNE();
  const auto separateur = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '=' || c == ';'; };
  for (std::size_t k = 0; k < reste.size();) {
    const char c = reste[k];
    if (c == ';') break;
    if (c == '\'' || c == '(') {  // a text or an expression: to its end
      const std::size_t f = reste.find(c == '\'' ? '\'' : ')', k + 1);
      if (f == std::string::npos) break;
      k = f + 1;
      continue;
    }
    if (separateur(c)) {
      ++k;
      continue;
    }
    std::size_t f = k;
    while (f < reste.size() && !separateur(reste[f]) && reste[f] != '\'' && reste[f] != '(') ++f;
    const std::string_view mot(reste.data() + k, f - k);
    k = f;
    const unsigned char premier = static_cast<unsigned char>(mot.front());
    if (std::isdigit(premier) || premier == '.' || premier == '-' || premier == '+') continue;  // a number
    const int code = DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT(mot);
    if (code > 0 && std::find(codes.begin(), codes.end(), code) == codes.end()) return true;
  }
  return false;
}

// The output words of a combined spectral request (and its bars) read
// before a node request, which lists the objects that follow it: said once
// (message 1156), with the way to write them.
void LOC_SORTIES_AVANT_NOEUDS() {
  std::string mots;
  for (const auto& [slot, mot] : {std::pair{13, "EFFORT"}, {14, "DEPLA"}, {29, "ACCELERATIONS"}, {30, "VITESSES"},
                                  {15, "APPUI"}, {23, "CONTR"}, {24, "PRESS"}, {25, "CONTRG"}})
    if (TVD_ICLE(slot) != 0) mots += std::string(mots.empty() ? "" : " ") + mot;
  if (!OPT_BARRES_SPECTRE.empty()) mots += std::string(mots.empty() ? "" : " ") + "BARRE";
  if (mots.empty()) return;
  DEC_MOD::DEC_SIGNALER_SANS_EFFET("RESULTATS SPECT, " + mots + " avant NOEUD",
                                   "rien n'en est liste : les objets suivent NOEUD, RESULTATS SPECT 5 NOEUD 2 APPUI");
}

// After the output words of a spectral request, the words the grammar gives
// back that still belong to the request: TOUT after APPUI (every support,
// the listing's own choice), a list after APPUI (the spectral listing gives
// every support: said, the list read and passed over), BARRE and its bars
// after the output words (added to a combined request's; said and passed
// over in a per-mode request, whose bars follow its modes). `position` is where reading goes on; false when
// the held word is none of these.
bool LOC_SUITE_SORTIES_SPECTRE(EtatCommande& e, std::int32_t& position) {
  const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
  if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE <= 0) return false;
  const bool appui = TVD_ICLE(G::RESULTATS_ICLE_SPECTRE_REACTIONS) != 0;
  if (appui && j.type == DEC_MOD::JETON_MOT && j.code == MC::MOT_TOUT) {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    position = G::RESULTATS_POS_SORTIES_SPECTRE;
    return true;
  }
  if (appui && (j.type == DEC_MOD::JETON_NOMBRE || j.type == DEC_MOD::JETON_LISTE)) {
    e.liste_spectre = EtatCommande::ListeSpectre::APPUIS;
    position = G::RESULTATS_POS_SPECTRE_BARRES_LISTE;
    return true;
  }
  if (j.type == DEC_MOD::JETON_MOT && j.code == MC::MOT_BARRE) {
    if (e.spectres_par_mode) e.liste_spectre = EtatCommande::ListeSpectre::BARRES_APRES_SORTIES;
    position = G::RESULTATS_POS_SPECTRE_BARRES;
    return true;
  }
  return false;
}

// The token held after a spectral request is an object word that the
// request itself does not read (a node).
bool LOC_OBJET_EN_ATTENTE() {
  const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
  return DEC_MOD::DEC_NB_MOTS_EN_ATTENTE > 0 && j.type == DEC_MOD::JETON_MOT && j.code == MC::MOT_NOEUD;
}

// The command's start: no spectral objects, support axes or fire bars
// from an earlier command, the stack top kept for the end and the request
// list begun there, the table's slots cleared.
void LOC_DEBUT_COMMANDE(EtatCommande& e, VueV VA, VueK KA) {
  SPECTRES_PAR_OBJETS = false;
  OPT_REACTIONS_LOCALES = false;
  OPT_FEU_BARRES = {};
  std::int32_t taille = 0, max = 0, util = 0;
  int st = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, e.sommet, max, util, KA, st);
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 1, VAKA_MOD::GENRE_ENTIER, e.ideb, VA, KA, st);
  for (int s = 1; s <= NB_SLOTS; ++s) TVD_ICLE(s) = 0, TVD_X(s) = 0.0;
}

// A request of a family of cases or of objects written; the next position.
std::int32_t LOC_CAS_DEMANDE(EtatCommande& e, VueV VA) {
  const int code = TVD_ICLE(G::RESULTATS_ICLE_CODE);
  const std::int32_t i =
      LOC_ECRIRE_DEMANDE(e, code, LOC_NUMEROS_LUS(VA), code == DEM_BARRES ? 3 : code == DEM_APPUIS ? 1 : 0);
  // The section temperatures (FEU, SECTION, FINLISTE) need no family of cases.
  if (LOC_EST_FAMILLE(code))
    e.familles = true;
  else if (code != DEM_SECTIONS_FEU && code != DEM_FEU_TEMPERATURES && code != DEM_ARRET)
    e.objets = true;
  if (code == DEM_APPUIS) {
    // The support request is complete: its axes, and the slot cleared
    // for the next one.
    OPT_REACTIONS_LOCALES = TVD_ICLE(G::RESULTATS_ICLE_AXES_APPUIS) == MC::MOT_LOCAL;
    e.KA(i + 3 + e.KA(i + 2)) = OPT_REACTIONS_LOCALES ? 1 : 0;
    TVD_ICLE(G::RESULTATS_ICLE_AXES_APPUIS) = 0;
  }
  if (code == DEM_BARRES) e.barre = i;
  return code == DEM_BARRES ? G::RESULTATS_POS_OPTIONS_BARRES : G::RESULTATS_POS_DEMANDE;
}

// A request of modes or buckling modes, listed at once: the requests
// pending given up, its kind noted in `genre`, it written.
void LOC_DEMANDE_IMMEDIATE(EtatCommande& e, bool& genre, int code, VueV VA) {
  LOC_ABANDONNER_DEMANDES(e);
  genre = true;
  LOC_ECRIRE_DEMANDE(e, code, LOC_NUMEROS_LUS(VA));
}

// The cases of modes and buckling modes, and their output words; true when
// the command ends (no mode table to keep the words).
bool LOC_CAS_MODES(EtatCommande& e, int cas, std::int32_t& position, VueV VA) {
  switch (cas) {
    case G::RESULTATS_CAS_MODES:
      LOC_DEMANDE_IMMEDIATE(e, e.modes, DEM_MODES, VA);
      position = G::RESULTATS_POS_SORTIES_MODES;
      return false;
    case G::RESULTATS_CAS_SORTIES_MODES: {
      // The switches are kept by the mode table; without a table the
      // command ends.
      const auto f =
          TVD_ICLE(G::RESULTATS_ICLE_TEMPERATURES) == MC::MOT_FREQUENCES ? std::optional<bool>(true) : std::nullopt;
      const auto d = TVD_ICLE(G::RESULTATS_ICLE_CARA_CHAUD) == MC::MOT_DEPLA ? std::optional<bool>(true) : std::nullopt;
      bool existe = false;
      int st = 0;
      QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES().FIXER_SORTIE(f, d, existe, st);
      LOC_EFFACER_SLOTS({{10, 11}});
      position = G::RESULTATS_POS_LISTE_MODES;
      return !existe || st != 0;
    }
    case G::RESULTATS_CAS_CRITIQUES:
      LOC_DEMANDE_IMMEDIATE(e, e.critiques, DEM_MODES_CRITIQUES, VA);
      position = G::RESULTATS_POS_SORTIES_CRITIQUES;
      return false;
    default: {  // G::RESULTATS_CAS_SORTIES_CRITIQUES
      // The output flags are kept by the buckling mode table (without its
      // owner, the listing that follows says so once).
      int st = 0;
      auto& fixer = BD_VOISINS_RESULTATS_MOD::VOISINS().DZZ_TABMODS_FIXER_SORTIE;
      if (fixer.installee() &&
          (TVD_ICLE(G::RESULTATS_ICLE_TEMPERATURES) != 0 || TVD_ICLE(G::RESULTATS_ICLE_CARA_CHAUD) != 0))
        fixer(TVD_ICLE(G::RESULTATS_ICLE_TEMPERATURES), TVD_ICLE(G::RESULTATS_ICLE_CARA_CHAUD), st);
      LOC_EFFACER_SLOTS({{10, 11}});
      position = G::RESULTATS_POS_LISTE_CRITIQUES;
      return false;
    }
  }
}

// The cases of spectra: combined or per mode, their bars and output words;
// the next position.
std::int32_t LOC_CAS_SPECTRES(EtatCommande& e, int cas, VueV VA) {
  switch (cas) {
    case G::RESULTATS_CAS_SPECTRES:
      LOC_ABANDONNER_DEMANDES(e);
      OPT_SORTIES_SPECTRE.fill(false);
      OPT_BARRES_SPECTRE.clear();
      e.spectres_combines = true;
      LOC_ECRIRE_DEMANDE(e, DEM_SPECTRES, LOC_NUMEROS_LUS(VA));
      return G::RESULTATS_POS_SPECTRE_PAR_MODE;
    case G::RESULTATS_CAS_SPECTRE_BARRES: {
      // The bars of a per-mode request follow its modes; those of a
      // combined request go with its output words (none: every bar). The
      // numbers after APPUI, and the bars of a per-mode request given
      // after its output words, are said and passed over.
      const auto quoi = std::exchange(e.liste_spectre, EtatCommande::ListeSpectre::BARRES);
      if (quoi == EtatCommande::ListeSpectre::APPUIS) {
        DEC_MOD::DEC_SIGNALER_SANS_EFFET("RESULTATS SPECT, APPUI suivi de numeros",
                                         "la reponse spectrale liste tous les appuis : APPUI seul ou APPUI TOUT");
      } else if (quoi == EtatCommande::ListeSpectre::BARRES_APRES_SORTIES) {
        DEC_MOD::DEC_SIGNALER_SANS_EFFET("RESULTATS SPECT, MODE, BARRE apres les sorties",
                                         "les barres d'une liste par mode suivent ses modes : "
                                         "RESULTATS SPECT 5 MODE 1 BARRE 2 APPUI");
      } else if (e.spectres_par_mode) {
        LOC_ECRIRE_DEMANDE(e, DEM_SPECTRES, LOC_NUMEROS_LUS(VA));
      } else {
        const std::vector<std::int32_t> barres = LOC_NUMEROS_LUS(VA);  // added to those before the output words
        OPT_BARRES_SPECTRE.insert(OPT_BARRES_SPECTRE.end(), barres.begin(), barres.end());
      }
      return G::RESULTATS_POS_SORTIES_SPECTRE;
    }
    case G::RESULTATS_CAS_SPECTRE_MODES:
      e.spectres_par_mode = true;
      e.spectres_combines = false;
      LOC_ECRIRE_DEMANDE(e, DEM_SPECTRES, LOC_NUMEROS_LUS(VA));
      return G::RESULTATS_POS_SPECTRE_BARRES;
    default: {  // G::RESULTATS_CAS_SORTIES_SPECTRE
      if (std::int32_t suite = 0; LOC_SUITE_SORTIES_SPECTRE(e, suite)) return suite;
      if (e.spectres_combines && LOC_OBJET_EN_ATTENTE()) {
        // Objects named after the cases: the cases are listed as a family
        // of results records, with the object requests that follow; the
        // output words read before them list nothing, which is said.
        LOC_SORTIES_AVANT_NOEUDS();
        SPECTRES_PAR_OBJETS = true;
        e.spectres_combines = false;
        e.familles = true;
        LOC_EFFACER_SLOTS({{12, 16}, {23, 25}, {29, 30}});
        return G::RESULTATS_POS_DEMANDE;
      }
      // The output words, in the order of the selection's flags: efforts
      // (slot 13), displacements (14), accelerations (29), velocities
      // (30), reactions (15), modes (16), stresses (23), pressures (24),
      // generalised stresses (25).
      for (const auto& [k, slot] : {std::pair{0, 13}, {1, 14}, {2, 29}, {3, 30}, {4, 15}, {5, 16}, {6, 23},
                                   {7, 24}, {8, 25}})
        OPT_SORTIES_SPECTRE[std::size_t(k)] = OPT_SORTIES_SPECTRE[std::size_t(k)] || TVD_ICLE(slot) != 0;
      if (TVD_ICLE(G::RESULTATS_ICLE_SPECTRE_REACTIONS) != 0)
        OPT_REACTIONS_LOCALES = TVD_ICLE(G::RESULTATS_ICLE_AXES_APPUIS) == MC::MOT_LOCAL;
      LOC_EFFACER_SLOTS({{12, 16}, {23, 25}, {29, 30}});
      return G::RESULTATS_POS_LISTE_SPECTRES;
    }
  }
}

// The cases of time histories: their numbers, objects and output words;
// the next position.
std::int32_t LOC_CAS_HISTOIRES(EtatCommande& e, int cas, VueV VA) {
  switch (cas) {
    case G::RESULTATS_CAS_SORTIES_HISTOIRE:
      // The axes word after APPUI, given back by the grammar, is taken
      // here and the switches that follow it are read.
      if (LOC_AXES_RENDUS()) {
        DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
        return G::RESULTATS_POS_SORTIES_HISTOIRE;
      }
      LOC_SORTIES_HISTOIRES(e.numeros_histoires);
      if (TVD_ICLE(G::RESULTATS_ICLE_HISTOIRE_REACTIONS) != 0) {
        LOC_ECRIRE_DEMANDE(e, DEM_APPUIS, {});
        OPT_REACTIONS_LOCALES = TVD_ICLE(G::RESULTATS_ICLE_AXES_APPUIS) == MC::MOT_LOCAL;
      }
      LOC_EFFACER_SLOTS({{17, 22}, {26, 28}});
      return G::RESULTATS_POS_LISTE_HISTOIRES;
    case G::RESULTATS_CAS_HISTOIRES:
      e.histoires = true;
      LOC_ABANDONNER_DEMANDES(e);
      e.numeros_histoires = LOC_NUMEROS_LUS(VA);
      LOC_ECRIRE_DEMANDE(e, DEM_HISTOIRES, e.numeros_histoires);
      return G::RESULTATS_POS_HISTOIRE_OBJETS;
    case G::RESULTATS_CAS_HISTOIRE_NOEUDS:
      LOC_ECRIRE_DEMANDE(e, DEM_NOEUDS, LOC_NUMEROS_LUS(VA));
      return G::RESULTATS_POS_SORTIES_HISTOIRE;
    default:  // G::RESULTATS_CAS_HISTOIRE_BARRES
      LOC_ECRIRE_DEMANDE(e, DEM_BARRES, LOC_NUMEROS_LUS(VA));
      return G::RESULTATS_POS_SORTIES_HISTOIRE;
  }
}

// A cable request, then its output abscissae; the next position.
std::int32_t LOC_CAS_CABLES(EtatCommande& e, int cas, VueV VA) {
  if (cas == G::RESULTATS_CAS_CABLES) {
    e.cables = LOC_NUMEROS_LUS(VA);
    LOC_ECRIRE_DEMANDE(e, DEM_CABLES, e.cables);
    e.objets = true;
    // The output abscissae of an earlier command are emptied before the
    // first cable request of this one (none to empty without cables).
    const int famille = TVD_ICLE(G::RESULTATS_ICLE_CODE);
    auto& sortie = BD_VOISINS_RESULTATS_MOD::VOISINS().CBL_ABSCISSES_SORTIE;
    if (!e.abscisses_videes && sortie.installee() && famille != DEM_COMBINAISON && famille != DEM_ENVELOPPE &&
        famille != DEM_SURCHARGE) {
      int st = 0;
      sortie(true, {}, {}, false, st);
      e.abscisses_videes = true;
    }
    return G::RESULTATS_POS_ABSCISSES_CABLES;
  }
  const std::int32_t n = DEC_MOD::DEC_LISTE_NB(), o = DEC_MOD::DEC_LISTE_ORIGINE();
  std::vector<double> abscisses;
  for (std::int32_t k = 0; k < n; ++k) abscisses.push_back(VA.lire(o + k));
  int st = 0;
  BD_VOISINS_RESULTATS_MOD::VOISINS().CBL_ABSCISSES_SORTIE(false, e.cables, abscisses,
                                                           TVD_ICLE(G::RESULTATS_ICLE_REFERENCE_ABSCISSES) == 75, st);
  LOC_EFFACER_SLOTS({{8, 9}});
  return G::RESULTATS_POS_DEMANDE;
}

}  // namespace

void QOR_RESU_DEF_ECRITURE_RESULTATS(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::LISTING);
  auto& g = G::GRAM_RESULTATS();
  g.debut_commande(ier);
  EtatCommande e{VA, KA};
  LOC_DEBUT_COMMANDE(e, VA, KA);

  // A line that begins with a word of a definition, after a line of
  // requests (of families and objects, or of modes, spectra, buckling modes
  // and histories, listed at once): when the line holds a word that no
  // request takes, it is the definition, and the command ends before it;
  // otherwise it goes on with the command, said, so that a definition
  // taken as requests is seen.
  DEC_GRAMMAIRE_MOD::GardeLignes garde([&](int code) {
    if (!(e.lien > 0 || e.demandes) || !LOC_MOT_DE_DEFINITION(code)) return 0;
    if (LOC_RESTE_HORS_COMMANDE()) {
      e.fin_par_commande = true;
      return int(G::RESULTATS_CAS_FIN);
    }
    QOR_SAUVER_PARAM_ERREUR(KA);  // the message names the line of the word
    QORERR_MOD::QORERR_SIGNALER(MSG_SUITE, 0, 0,
                                std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(code)) + " lu comme suite de RESULTATS");
    return 0;
  });
  std::int32_t position = G::RESULTATS_POS_DEBUT;
  for (bool fin = false; !fin;) {
    // At the console a line of requests is listed at its end: the next line
    // is not awaited to see whether it goes on.
    const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
    if (position == G::RESULTATS_POS_DEMANDE && e.lien > 0 && DEC_MOD::DEC_NB_MOTS_EN_ATTENTE > 0 &&
        j.type == DEC_MOD::JETON_FIN_LIGNE && DEC_LECTEUR_MOD::DEC_LECTURE_CONSOLE()) {
      LOC_LISTER(e, WB, KB, CAR);
      break;
    }
    const int cas = g.decoder(position, 0, 0, CAR, VA, KA, ier);
    if (ier != 0) break;
    if (cas == G::RESULTATS_CAS_DEMANDE || cas == G::RESULTATS_CAS_MODES || cas == G::RESULTATS_CAS_SPECTRES ||
        cas == G::RESULTATS_CAS_CRITIQUES || cas == G::RESULTATS_CAS_HISTOIRES)
      e.demandes = true;  // the modes, spectra and histories list at once: they leave no request pending
    switch (cas) {
      case G::RESULTATS_CAS_DEMANDE:
        position = LOC_CAS_DEMANDE(e, VA);
        break;
      case G::RESULTATS_CAS_MODES:
      case G::RESULTATS_CAS_SORTIES_MODES:
      case G::RESULTATS_CAS_CRITIQUES:
      case G::RESULTATS_CAS_SORTIES_CRITIQUES:
        fin = LOC_CAS_MODES(e, cas, position, VA);
        break;
      case G::RESULTATS_CAS_SPECTRES:
      case G::RESULTATS_CAS_SPECTRE_BARRES:
      case G::RESULTATS_CAS_SPECTRE_MODES:
      case G::RESULTATS_CAS_SORTIES_SPECTRE:
        position = LOC_CAS_SPECTRES(e, cas, VA);
        break;
      case G::RESULTATS_CAS_SORTIES_HISTOIRE:
      case G::RESULTATS_CAS_HISTOIRES:
      case G::RESULTATS_CAS_HISTOIRE_NOEUDS:
      case G::RESULTATS_CAS_HISTOIRE_BARRES:
        position = LOC_CAS_HISTOIRES(e, cas, VA);
        break;
      case G::RESULTATS_CAS_CABLES:
      case G::RESULTATS_CAS_ABSCISSES:
        position = LOC_CAS_CABLES(e, cas, VA);
        break;
      case G::RESULTATS_CAS_OPTIONS_BARRES:
        LOC_OPTIONS_BARRES(e);
        position = G::RESULTATS_POS_DEMANDE;
        break;
      case G::RESULTATS_CAS_APPUIS:
        // The axes item, given back by the grammar, is taken here.
        if (TVD_ICLE(G::RESULTATS_ICLE_AXES_APPUIS) != 0) DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
        position = G::RESULTATS_POS_NUMEROS;
        break;
      case G::RESULTATS_CAS_LISTER:
        fin = !LOC_LISTER(e, WB, KB, CAR);
        position = G::RESULTATS_POS_REPRISE;
        break;
      case G::RESULTATS_CAS_SYNTAXE:
        QORERR_MOD::QORERR_SIGNALER(MSG_SYNTAXE, 2);
        position = G::RESULTATS_POS_REPRISE;
        break;
      default:  // G::RESULTATS_CAS_FIN, and no other case is in the table
        // The next command begins: the requests before it are listed, its
        // word left for it.
        if (e.fin_par_commande) {
          if (e.en_attente) LOC_LISTER(e, WB, KB, CAR);
          fin = true;
          break;
        }
        // FIN closes the command: taken here.
        if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE > 0 && j.type == DEC_MOD::JETON_MOT && j.code == MC::MOT_FIN)
          DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
        fin = true;
        break;
    }
  }
  int s = 0;
  VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(e.sommet, KA, s);
}

}  // namespace QOR_RESU_DEF_ECRITURE_RESULTATS_MOD
