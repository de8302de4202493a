// Result extraction: the item is decoded, one stored result read, and its
// components assigned to database variables.
//
// Reading of the readers' answers. The single-object readers answer 2 for a
// case that is not stored and 3 for a case number of 0 or less, and the bar
// reader 1 for every refusal; the item tells the user which: a case that is
// not stored under the kind is "resultat non en base de donnees" (1099,
// 100 + kind), a bar that is not found or has no study section 1099 / 7, a
// section out of range 1099 / 8, found by asking for the bar's number of
// sections first.
//
// A refused item makes the variables it would have set undefined, sets the
// state of the last extraction (ERREUR) to 1 and says so (1099 / 13): a data
// file never goes on with the value of an earlier item.
//
// Refusals that would otherwise pass unseen are reported: a node number that
// names no node for a buckling mode (1099 / 5, instead of reading node 0), a
// cable point beyond the cable (1099 / 8), and the coordinates or the length
// of a bar asked without kernel arrays (1099 / 5 and 10).
#include "BD/QOR_GET_DATA_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/LOC_ETUDE_BARRES_ENV_MOD.hpp"
#include "BD/QOR_LST_CODES_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_GET_DATA_MOD {

namespace {

namespace L = QOR_RESU_LIRE_BD_MOD;
namespace R = QOR_RESU_RESULTATS;
using BD_VOISINS_RESULTATS_MOD::VOISINS;
using DEC_MOD::TDM_ITDIM;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
namespace G = DEC_GRAMMAIRE_MOD;
using VueV = VUES::VueV;
using VueK = VUES::VueK;

// ---- fixed tables -------------------------------------------------------------------------------------
// Direction codes of displacements and efforts (translations, then rotations)
// and of coordinates; the variables that receive them.
constexpr std::array<int, 6> DIRECTIONS = {-7, -8, -9, -10, -11, -12};
constexpr std::array<int, 6> MOTS_DEPLA = {24, 25, 26, 27, 28, 29};
constexpr std::array<int, 3> DIRECTIONS_COORD = {-4, -5, -6};
constexpr std::array<int, 3> MOTS_COORD = {13, 14, 15};
constexpr std::array<int, 6> MOTS_REAC = {77, 78, 79, 80, 81, 82};
constexpr std::array<int, 6> MOTS_SOLLIC = {108, 109, 110, 80, 81, 82};
constexpr std::array<int, 8> MOTS_CONTR = {56, 58, 57, 59, 155, 157, 156, 158};
constexpr std::array<int, 4> MOTS_PRESS = {160, 161, 162, 80};
constexpr int VAR_ABSCISSE = 54, VAR_NB_SECTIONS = 223, VAR_LONGUEUR = 115, VAR_CONTR_G = 154;
constexpr int VAR_CONTR_CABLE = 476, VAR_SURTENSION_CABLE = 477, VAR_FACTEUR_CRITIQUE = 640, VAR_ETAT = 188;

// Result words of a bar section.
enum Mot : int { MOT_FONDATION = 35, MOT_DEPLA = 73, MOT_EFFORT = 99, MOT_CONTR = 105, MOT_CONTR_G = 154, MOT_PRESS = 159 };
// Cases of grammar 43.
enum Cas : int {
  CAS_NOEUD = 1, CAS_COORD = 2, CAS_APPUI = 3, CAS_LONGUEUR = 4, CAS_SECTION = 5, CAS_CABLE = 6,
  CAS_ACCELERATIONS = 7, CAS_VITESSES = 8, CAS_FACTEUR = 9,
};
// Parameters of message 1099.
enum Param : int {
  P_SELECTEUR = 3, P_NOEUD = 5, P_APPUI = 6, P_BARRE = 7, P_SECTION = 8, P_NON_STOCKE = 9, P_INDISPONIBLE = 10,
  P_TABLES = 11, P_MODES = 12, P_VARIABLES = 13, P_INCOMPLET = 14, P_FONDATION = 15, P_ABSENT = 100,
};

// An item that ends without assigning and without a message (a cable number
// that names no cable, no buckling modes stored).
constexpr int GET_RIEN = -1;
// The item's kind 13: buckling modes (no results record; the modes' table).
constexpr int GET_MODES_CRITIQUES = 13;

// One extraction: the decoded slots and the work block.
struct Extraction {
  VueV VA, WB;
  VueK KA, KB;
  int type = 0, mot = 0, selecteur = 0;
  std::int32_t cas = 0, objet = 0, section = 0, contr_g = 0, mode = 0;
  bool fondation = false;  // the item began with FONDATION, which is no family of it
};

void GET_AFFECTER(const Extraction& x, int variable, double valeur) {
  int e = 0;
  QOR_AFFECTATIONVAL_VARBD(variable, valeur, x.VA, x.KA, e);
}
void GET_INVALIDER(const Extraction& x, int variable) {
  int e = 0;
  QOR_INVALIDATION_VARBD(variable, x.KA, e);
}

// Message 1099 with its parameter (and the number the text may show).
int GET_MESSAGE(int param, int nombre = 0) {
  QORERR_MOD::QORERR_SIGNALER(1099, param, nombre);
  return GET_ECHEC;
}

// A neighbour's read failed with status e: message 1099 with its parameter,
// unless the neighbour is not in the program and has said so.
int GET_SIGNALER(int e, int param) {
  return e == QORERR_MOD::QORERR_NON_DISPONIBLE ? GET_ECHEC : GET_MESSAGE(param);
}

// Position of a direction in the problem type's components (0: none).
int GET_RANG(int direction) {
  const int k = std::abs(direction);
  return k >= 1 && k <= DEC_MOD::DEC_NB_ITDIM ? TDM_ITDIM(k) : 0;
}

// Assigns the six direction components of `valeurs` (1-based by component
// position) to the variables; a component the type lacks is made undefined.
template <std::size_t N>
void GET_AFFECTER_DIRECTIONS(const Extraction& x, const std::array<int, N>& directions,
                             const std::array<int, N>& variables, std::span<const double> valeurs) {
  for (std::size_t l = 0; l < N; ++l) {
    const int j = GET_RANG(directions[l]);
    if (j < 1 || std::size_t(j) > valeurs.size())
      GET_INVALIDER(x, variables[l]);
    else
      GET_AFFECTER(x, variables[l], valeurs[std::size_t(j - 1)]);
  }
}

// Internal number of a node or bar of the model by user number (0: none);
// bars compare absolute values.
std::int32_t GET_INTERNE(const std::vector<std::int32_t>& nums, std::int32_t compteur, std::int32_t num, bool abs) {
  const std::int32_t n = std::min<std::int32_t>(compteur, std::int32_t(nums.size()));
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t v = nums[std::size_t(i - 1)];
    if ((abs ? std::abs(v) : v) == num) return i;
  }
  return 0;
}
std::int32_t GET_NOEUD(std::int32_t num) {
  return GET_INTERNE(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE.nb_noeuds, num, false);
}
std::int32_t GET_BARRE(std::int32_t num) {
  return GET_INTERNE(PRS_MOD::PRS_LST_NUM_EXT_BAR, MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE.nb_barres, std::abs(num), true);
}

// The answer of a results reader that failed: 100 + kind when the case is
// not stored under the kind, else the reader's status.
int GET_ECHEC_LECTEUR(const Extraction& x, int statut) {
  bool existe = false;
  int e = 0;
  if (statut == L::LIR_NON_LU) QOR_LST_CODES_MOD::LST_EXIST_NUM_BD(QOR_RESU_RESULTATS::RESU_NOM_DESCRIPTION(x.type),
                                                                   x.cas, existe, e);
  if (statut == L::LIR_CAS_INVALIDE || (statut == L::LIR_NON_LU && !existe)) return GET_MESSAGE(P_ABSENT + x.type);
  return GET_MESSAGE(statut);
}

// ---- the families ----------------------------------------------------------------------------------------
int GET_MODE_CRITIQUE_NOEUD(const Extraction& x) {
  BD_VOISINS_RESULTATS_MOD::TableModesCritiques t;
  bool present = false;
  int e = 0;
  VOISINS().DZZ_TABMODS_LIRE_EN_BD(t, present, e);
  if (!present || e != 0) return e == 0 ? GET_RIEN : GET_SIGNALER(e, e);
  if (x.cas < 1 || std::size_t(x.cas) > t.modes.size()) return GET_MESSAGE(P_ABSENT + x.type);
  const std::int32_t i = GET_NOEUD(x.objet);
  const auto& d = t.modes[std::size_t(x.cas - 1)].depla;
  if (i < 1 || i > d.n1) return GET_MESSAGE(P_NOEUD);
  std::vector<double> v(std::size_t(d.n2));
  for (std::int32_t k = 1; k <= d.n2; ++k) v[std::size_t(k - 1)] = d(i, k);
  GET_AFFECTER_DIRECTIONS(x, DIRECTIONS, MOTS_DEPLA, v);
  return GET_OK;
}

int GET_NOEUD_RESULTAT(const Extraction& x) {
  if (x.type == GET_MODES_CRITIQUES) return GET_MODE_CRITIQUE_NOEUD(x);
  std::array<double, 6> n{}, m{};
  std::int32_t num = x.objet, rang = 0;
  int e = 0;
  L::QOR_RESU_LIRE_RESU_1NOEUD(L::PAR_NUMERO, num, rang, x.cas, x.type, n, m, e);
  if (e >= L::LIR_OBJET_ABSENT) return GET_MESSAGE(P_NOEUD, x.objet);
  if (e != 0) return GET_ECHEC_LECTEUR(x, e);
  GET_AFFECTER_DIRECTIONS(x, DIRECTIONS, MOTS_DEPLA, x.selecteur == 2 ? m : n);
  return GET_OK;
}

int GET_COORDONNEES(const Extraction& x) {
  const std::int32_t i = GET_NOEUD(x.objet);
  if (i < 1 || x.KB.taille() == 0) return GET_MESSAGE(P_NOEUD, x.objet);
  std::array<double, 3> c{};
  int e = 0;
  QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS(0, i, c, x.WB, x.KB, e);
  GET_AFFECTER_DIRECTIONS(x, DIRECTIONS_COORD, MOTS_COORD, c);
  return GET_OK;
}

int GET_APPUI(const Extraction& x) {
  std::array<double, 6> n{}, m{};
  std::int32_t num = x.objet, rang = 0, noeud = 0;
  int e = 0;
  L::QOR_RESU_LIRE_RESU_1APPUI(L::PAR_NUMERO, num, rang, x.cas, x.type, noeud, n, m, e);
  if (e >= L::LIR_OBJET_ABSENT) return GET_MESSAGE(P_APPUI, x.cas);
  if (e != 0) return GET_ECHEC_LECTEUR(x, e);
  GET_AFFECTER_DIRECTIONS(x, DIRECTIONS, MOTS_REAC, x.selecteur == 2 ? m : n);
  return GET_OK;
}

int GET_LONGUEUR(const Extraction& x) {
  const std::int32_t b = GET_BARRE(x.objet);
  if (b < 1) return GET_MESSAGE(P_BARRE, x.objet);
  if (x.KB.taille() == 0) return GET_MESSAGE(P_INDISPONIBLE);
  double longueur = 0;
  int e = 0;
  QRN_NOYAU_COMPATIBILITE::QRN_LECT_LONGUEUR_BAR(b, longueur, x.WB, x.KB, e);
  if (e != 0) return GET_MESSAGE(P_INDISPONIBLE);
  GET_AFFECTER(x, VAR_LONGUEUR, longueur);
  return GET_OK;
}

int GET_SECTION(const Extraction& x) {
  std::int32_t type_pb = 0, nn = 0, nb = 0, na = 0, ncg = 0, u = 0, d = 0, h = 0;
  int e = 0;
  L::QOR_RESU_LIRE_PARAM_GEN(x.cas, x.type, type_pb, nn, nb, na, ncg, u, d, h, e);
  if (e != 0) return GET_ECHEC_LECTEUR(x, e);
  const int dim = type_pb / 100, ndl = 3 * dim - 3, s = 2 * dim - 2;
  const int npos_fix = 2 * (ndl + s), ntot = std::max(npos_fix + ncg, 0);
  // The bar and its number of sections first, so that a refusal says which.
  std::int32_t rang = 0, nb_sections = 0;
  L::SortiesBarre compte;
  compte.compte_seul = true;
  L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, x.objet, rang, x.cas, x.type, 0, nb_sections, e, compte);
  if (e != 0) return GET_MESSAGE(P_BARRE, x.objet);
  if (x.section < 1 || x.section > nb_sections) return GET_MESSAGE(P_SECTION, x.section);
  std::vector<std::int32_t> iok(static_cast<std::size_t>(ntot));
  std::vector<double> n(static_cast<std::size_t>(ntot)), m(static_cast<std::size_t>(ntot));
  double xe = 0;
  L::SortiesBarre sorties;
  sorties.xe = &xe;
  sorties.iok = iok;
  sorties.resun = n;
  sorties.resux = m;
  L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, x.objet, rang, x.cas, x.type, x.section, nb_sections, e, sorties);
  if (e != 0) return GET_MESSAGE(e);
  GET_AFFECTER(x, VAR_ABSCISSE, xe);
  GET_AFFECTER(x, VAR_NB_SECTIONS, nb_sections);
  const auto& v = x.selecteur == 2 ? m : n;
  bool manque = false;
  // Position p (1-based) to a variable, undefined when not stored.
  auto poser = [&](int variable, int p) {
    if (p >= 1 && p <= ntot && iok[std::size_t(p - 1)] == 1) return GET_AFFECTER(x, variable, v[std::size_t(p - 1)]);
    GET_INVALIDER(x, variable);
    manque = true;
  };
  auto directions = [&](const std::array<int, 6>& variables, int decalage) {
    for (std::size_t l = 0; l < 6; ++l) {
      const int j = GET_RANG(DIRECTIONS[l]);
      if (j < 1)
        GET_INVALIDER(x, variables[l]);
      else
        poser(variables[l], decalage + j);
    }
  };
  switch (x.mot) {
    case MOT_DEPLA:
      directions(MOTS_DEPLA, ndl + s);
      break;
    case MOT_EFFORT:
      directions(MOTS_SOLLIC, 0);
      break;
    case MOT_CONTR: {
      for (int c : MOTS_CONTR) GET_INVALIDER(x, c);
      const int decalage = type_pb == QOR_TYPE_PB::PB_PLAN ? 0 : type_pb == QOR_TYPE_PB::PB_GRILLE ? 2 : 4;
      for (int k = 1; k <= s; ++k) poser(MOTS_CONTR[std::size_t(decalage + k - 1)], ndl + k);
      break;
    }
    case MOT_PRESS:
      for (int k = 1; k <= 4; ++k) {
        if (k <= s)
          poser(MOTS_PRESS[std::size_t(k - 1)], 2 * ndl + s + k);
        else
          GET_INVALIDER(x, MOTS_PRESS[std::size_t(k - 1)]);
      }
      break;
    case MOT_CONTR_G: {
      std::vector<std::int32_t> nums(std::size_t(std::max(ncg, 0)));
      std::int32_t lus = 0;
      L::QOR_RESU_LIRE_NUMS_CONTRG(x.cas, x.type, lus, nums, e);
      const auto it = std::find(nums.begin(), nums.end(), x.contr_g);
      poser(VAR_CONTR_G, e == 0 && it != nums.end() ? npos_fix + int(it - nums.begin()) + 1 : 0);
      break;
    }
    default:
      return GET_MESSAGE(P_SELECTEUR);
  }
  return manque ? GET_MESSAGE(P_NON_STOCKE) : GET_OK;
}

int GET_CABLE(const Extraction& x) {
  // A number that names no cable: nothing assigned, nothing said.
  bool trouve = false;
  for (std::int32_t i = 1; !trouve; ++i) {
    std::int32_t num = 0;
    int e = 0;
    VOISINS().CBL_RECHERCH_NUM_BD(num, i, e);
    if (e == QORERR_MOD::QORERR_NON_DISPONIBLE) return GET_ECHEC;
    if (e != 0) return GET_RIEN;
    trouve = num == x.objet;
  }
  BD_VOISINS_RESULTATS_MOD::TableCable1 t1;
  BD_VOISINS_RESULTATS_MOD::TableCable3 t3;
  bool ok1 = false, ok3 = false;
  int e1 = 0, e3 = 0;
  VOISINS().CBJ_LIRE_CB1_EN_BD(x.objet, x.type, x.cas, t1, ok1, e1);
  if (e1 == 0) VOISINS().CBJ_LIRE_CB3_EN_BD(x.objet, x.type, x.cas, t3, ok3, e3);
  if (!ok1 || !ok3 || e1 != 0 || e3 != 0) return GET_SIGNALER(e1 != 0 ? e1 : e3, P_TABLES);
  const std::int32_t nb_points = std::int32_t(t1.points.size());
  if (x.section < 0 || x.section > nb_points || nb_points < 1 || t3.contraintes.size() < t1.points.size())
    return GET_MESSAGE(P_SECTION, x.section);
  // Point 0 is the cable's origin: abscissa 0, the values of its first point.
  double abscisse = 0;
  for (std::int32_t k = 1; k <= x.section; ++k) abscisse += t1.points[std::size_t(k - 1)].longueur_segment;
  const std::size_t q = std::size_t(std::max(x.section, 1) - 1);
  const double sigma = t3.contraintes[q];
  GET_AFFECTER(x, VAR_ABSCISSE, abscisse);
  GET_AFFECTER(x, VAR_NB_SECTIONS, nb_points);
  GET_AFFECTER(x, VAR_CONTR_CABLE, sigma);
  GET_AFFECTER(x, VAR_SURTENSION_CABLE, sigma - std::trunc(t3.sigma_reference));
  for (std::size_t k = 0; k < 3; ++k) GET_AFFECTER(x, MOTS_COORD[k], t1.points[q].x[k]);
  return GET_OK;
}

// Envelope of accelerations (slot 3) or velocities (slot 2) at a bar section.
int GET_ENVELOPPE(const Extraction& x, int emplacement) {
  const std::int32_t b = GET_BARRE(x.objet);
  if (b < 1) return GET_MESSAGE(P_BARRE, x.objet);
  BD_VOISINS_RESULTATS_MOD::EnveloppeHistoire env;
  bool trouve = false;
  int e = 0;
  VOISINS().TIM_GEN_ENV_LIRE_EN_BD(x.cas, env, trouve, e);
  if (!trouve || e != 0) return GET_SIGNALER(e, P_TABLES);
  std::int32_t nb_sections = 0;
  VOISINS().TIM_GEN_RESU_NB_SE_BAR(x.cas, b, nb_sections, e);
  if (e == QORERR_MOD::QORERR_NON_DISPONIBLE) return GET_ECHEC;
  if (e != 0 || x.section < 1 || x.section > nb_sections) return GET_MESSAGE(P_SECTION, x.section);
  // The record's ranks 1 and 2 are the bar's first and last study points;
  // the sections between are interpolated by rank, as in the results record.
  const auto& t = env.depla_b_env;
  const int ndl = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE.ndl;
  const int extreme = x.selecteur == 2 ? 1 : 2;
  std::vector<double> v(std::size_t(std::max(ndl, 0)));
  for (int c = 1; c <= ndl; ++c) {
    const std::int32_t ligne = (b - 1) * ndl + c;
    if (ligne > t.n1 || t.n2 < 1) continue;
    const int k = emplacement + 3 * (extreme - 1);
    const double e1 = t(ligne, 1, k), e2 = t.n2 >= 2 ? t(ligne, 2, k) : e1;
    v[std::size_t(c - 1)] = LOC_ETUDE_BARRES_ENV_MOD::LOC_INTERPOLER_RANG(nb_sections, x.section, e1, e2);
  }
  GET_AFFECTER_DIRECTIONS(x, DIRECTIONS, MOTS_DEPLA, v);
  return GET_OK;
}

int GET_FACTEUR(const Extraction& x) {
  BD_VOISINS_RESULTATS_MOD::TableModesCritiques t;
  bool present = false;
  int e = 0;
  VOISINS().DZZ_TABMODS_LIRE_EN_BD(t, present, e);
  if (!present || e != 0 || x.mode < 1 || std::size_t(x.mode) > t.modes.size()) return GET_SIGNALER(e, P_MODES);
  GET_AFFECTER(x, VAR_FACTEUR_CRITIQUE, t.modes[std::size_t(x.mode - 1)].facteur);
  return GET_OK;
}

// Kinds that keep one value per component take no selector; the two-value
// kinds need one.
bool GET_SELECTEUR_VALIDE(int type, int selecteur) {
  switch (type) {
    case R::RES_CHARGEMENT: case R::RES_COMBINAISON: case R::RES_ETAT: case R::RES_PHASAGE:
    case GET_MODES_CRITIQUES: case R::RES_FEU: case R::RES_RESSORTS:
      return selecteur == 0;
    case R::RES_ENVELOPPE: case R::RES_SURCHARGE: case R::RES_HISTOIRE:
      return selecteur != 0;
    default:
      return true;
  }
}

int GET_EXTRAIRE(const Extraction& x, int cas) {
  if (!GET_SELECTEUR_VALIDE(x.type, x.selecteur)) return GET_MESSAGE(P_SELECTEUR);
  // A combination or envelope made without some of its cases gives no
  // value, as its listing lists none.
  if ((cas == CAS_NOEUD || cas == CAS_APPUI || cas == CAS_SECTION) && L::QOR_RESU_LIRE_INCOMPLET(x.cas, x.type))
    return GET_MESSAGE(P_INCOMPLET);
  switch (cas) {
    case CAS_NOEUD: return GET_NOEUD_RESULTAT(x);
    case CAS_COORD: return GET_COORDONNEES(x);
    case CAS_APPUI: return GET_APPUI(x);
    case CAS_LONGUEUR: return GET_LONGUEUR(x);
    case CAS_SECTION: return GET_SECTION(x);
    case CAS_CABLE: return GET_CABLE(x);
    case CAS_ACCELERATIONS: return GET_ENVELOPPE(x, 3);
    case CAS_VITESSES: return GET_ENVELOPPE(x, 2);
    case CAS_FACTEUR: return GET_FACTEUR(x);
    default:
      // The nonlinear-spring cases are no family of the item: said for what
      // it is.
      return GET_MESSAGE(x.fondation ? P_FONDATION : P_SELECTEUR);
  }
}

// A refused item: the variables it would have set become undefined (their
// next use is an error, never a value of an earlier item), those of every
// family when the item was not decoded; the state of the last extraction
// becomes 1; message 1099 says so.
void GET_REFUSER(const Extraction& x, int cas) {
  std::vector<int> v;
  auto ajouter = [&v](std::span<const int> mots) { v.insert(v.end(), mots.begin(), mots.end()); };
  const bool tous = cas < CAS_NOEUD || cas > CAS_FACTEUR;
  if (tous || cas == CAS_NOEUD || cas == CAS_ACCELERATIONS || cas == CAS_VITESSES) ajouter(MOTS_DEPLA);
  if (tous || cas == CAS_COORD || cas == CAS_CABLE) ajouter(MOTS_COORD);
  if (tous || cas == CAS_APPUI) ajouter(MOTS_REAC);
  if (tous || cas == CAS_LONGUEUR) v.push_back(VAR_LONGUEUR);
  if (tous || cas == CAS_SECTION || cas == CAS_CABLE) v.insert(v.end(), {VAR_ABSCISSE, VAR_NB_SECTIONS});
  if (tous || cas == CAS_SECTION) {
    if (tous || x.mot == MOT_DEPLA) ajouter(MOTS_DEPLA);
    if (tous || x.mot == MOT_EFFORT) ajouter(MOTS_SOLLIC);
    if (tous || x.mot == MOT_CONTR) ajouter(MOTS_CONTR);
    if (tous || x.mot == MOT_PRESS) ajouter(MOTS_PRESS);
    if (tous || x.mot == MOT_CONTR_G) v.push_back(VAR_CONTR_G);
  }
  if (tous || cas == CAS_CABLE) v.insert(v.end(), {VAR_CONTR_CABLE, VAR_SURTENSION_CABLE});
  if (tous || cas == CAS_FACTEUR) v.push_back(VAR_FACTEUR_CRITIQUE);
  for (int variable : v) GET_INVALIDER(x, variable);
  GET_AFFECTER(x, VAR_ETAT, 1.0);
  QORERR_MOD::QORERR_SIGNALER(1099, P_VARIABLES, 0);
}

}  // namespace

void QOR_GET_EXTRAIRE_RESULTATS_BD(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  // The command around the item keeps its slots and its list.
  std::array<double, G::EXTRACTION_NB_X> x_sauves{};
  std::array<std::int32_t, G::EXTRACTION_NB_ICLE> icle_sauves{};
  for (int i = 1; i <= G::EXTRACTION_NB_X; ++i) x_sauves[std::size_t(i - 1)] = TVD_X(i);
  for (int i = 1; i <= G::EXTRACTION_NB_ICLE; ++i) icle_sauves[std::size_t(i - 1)] = TVD_ICLE(i);
  const std::int32_t nb_liste = DEC_MOD::DEC_LISTE_NB();
  // The item's own values start from nothing, so that a selector or a result
  // word the item does not give is never one of the command's.
  for (int i = 1; i <= G::EXTRACTION_NB_X; ++i) TVD_X(i) = 0;
  for (int i = 1; i <= G::EXTRACTION_NB_ICLE; ++i) TVD_ICLE(i) = 0;

  // The item's first word, read before the grammar, which takes it as the
  // token in hand.
  if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE <= 0) {
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, ier);
    if (ier == 0) DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 1;
  }
  const bool fondation = ier == 0 && DEC_MOD::DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_MOT &&
                         DEC_MOD::DEC_ETAT_LECTEUR.code == MOT_FONDATION;
  std::int32_t cas = 0;
  if (ier == 0)
    DEC_DECOD_GLB_LIGN_BIS(cas, DEC_GRAMMAIRE_MOD::DEC_GRAMMAIRE_EXTRACTION, TVD_ICLE, TVD_X, CAR, VA, KA, ier);
  Extraction x;
  x.fondation = fondation;
  x.VA = VA;
  x.KA = KA;
  x.WB = WB;
  x.KB = KB;
  if (ier != 0) {
    GET_REFUSER(x, 0);
  } else {
    x.type = TVD_ICLE(G::EXTRACTION_ICLE_TYPE);
    x.mot = TVD_ICLE(G::EXTRACTION_ICLE_MOT);
    x.selecteur = TVD_ICLE(G::EXTRACTION_ICLE_EXTREME);
    // Numbers beyond the integer range fail the item (message 1116).
    const bool entiers = DEC_MOD::DEC_ENTIER(TVD_X(G::EXTRACTION_X_CAS), x.cas, "cas") &&
                         DEC_MOD::DEC_ENTIER(TVD_X(G::EXTRACTION_X_OBJET), x.objet, "objet") &&
                         DEC_MOD::DEC_ENTIER(TVD_X(G::EXTRACTION_X_SECTION), x.section, "section") &&
                         DEC_MOD::DEC_ENTIER(TVD_X(G::EXTRACTION_X_CONTR_G), x.contr_g, "contrainte") &&
                         DEC_MOD::DEC_ENTIER(TVD_X(G::EXTRACTION_X_MODE), x.mode, "mode");
    try {
      ier = entiers ? GET_EXTRAIRE(x, cas) : GET_ECHEC;
    } catch (const std::bad_alloc&) {
      QORERR_MOD::QORERR_SIGNALER(2100, 1, 0);
      ier = x.type == GET_MODES_CRITIQUES ? GET_MEMOIRE_MODES : GET_ECHEC;
    }
    if (ier == GET_OK) GET_AFFECTER(x, VAR_ETAT, 0.0);
    else GET_REFUSER(x, cas);
    if (ier == GET_RIEN) ier = GET_OK;
  }

  for (int i = 1; i <= G::EXTRACTION_NB_X; ++i) TVD_X(i) = x_sauves[std::size_t(i - 1)];
  for (int i = 1; i <= G::EXTRACTION_NB_ICLE; ++i) TVD_ICLE(i) = icle_sauves[std::size_t(i - 1)];
  DEC_MOD::DEC_LISTE_NB() = nb_liste;
}

}  // namespace QOR_GET_DATA_MOD
