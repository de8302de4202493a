// Structure size command (code 5), release of the model tables, and the
// computation-options command (code 7).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace MDL_MODELE_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

namespace {

// Messages of the two commands.
enum : int {
  MSG_PARAM_STRUCTURE = 1001,  // 2 bad value, 1 primary memory, other: secondary memory
  MSG_OPTION_CALCUL = 1002,    // 1 bad option, 2 secondary memory, 3 + page status
  MSG_TAILLE_DEFINIS = 1124,   // maxima below the objects defined
  MSG_TAILLE_MEMOIRE = 1125,   // maxima whose tables do not fit the work memory
  MSG_TAILLE_INUTILE = 2247,   // maxima under which nothing of a kind can be made
};
constexpr int PARAM_VALEUR_INCORRECTE = 2;
constexpr int PARAM_MEMOIRE_PRIMAIRE = 1;
constexpr int PARAM_MEMOIRE_SECONDAIRE = 3;
constexpr int OPTION_SANS_STRUCTURE = 5;  // OPTIONS before a STRUCTURE taken

// Maxima of the structure size command, in the order read.
std::int32_t NMA[3] = {0, 0, 0};

// Maxima kept as read, but under what a computed structure needs (a node and
// a bar, no negative count of supports): said once each, with the value read,
// the integer taken and the range, as nothing of that kind can then be made.
void MDL_SIGNALER_TAILLE_INUTILE(const double lus[3], const std::int32_t pris[3]) {
  const char* noms[3] = {"noeuds", "barres", "appuis"};
  const std::int32_t minimum[3] = {1, 1, 0};
  for (int k = 0; k < 3; ++k) {
    if (pris[k] >= minimum[k]) continue;
    char t[160];
    std::snprintf(t, sizeof t, "%s %.10g, soit %d (de %d a 2147483647) : aucun objet de ce genre ne peut etre defini",
                  noms[k], lus[k], pris[k], minimum[k]);
    QORERR_MOD::QORERR_SIGNALER(MSG_TAILLE_INUTILE, 0, 0, t);
  }
}

// Problem-type rows of TDM_ITDIM (entries 4 to 13) for 210, 220, 310.
struct LigneType {
  int code_mot, type, ind, nb_coord;
  int itdim[10];  // entries 4..13
};
constexpr LigneType TYPES[3] = {
    {8, QOR_TYPE_PB::PB_PLAN, 1, 2, {1, 2, 0, 1, 2, 0, 0, 0, 3, 0}},
    {9, QOR_TYPE_PB::PB_GRILLE, 2, 2, {1, 2, 0, 0, 0, 2, 1, 3, 0, 0}},
    {10, QOR_TYPE_PB::PB_ESPACE, 3, 3, {1, 2, 3, 1, 2, 3, 4, 5, 6, 7}},
};

// Maxima of the structure size command that can be taken: none below the
// objects defined (message 1124), tables that fit the kernel zone and an
// uplift table that fits the decoding work memory (message 1125).
bool MDL_TAILLE_ADMISE(const std::int32_t lus[3], VueK KA, VueK KB) {
  const std::int32_t definis[3] = {MDL_NB_NOEUD, MDL_NB_BAR, MDL_NB_APPUI};
  const char* noms[3] = {"noeuds", "barres", "appuis"};
  for (int k = 0; k < 3; ++k)
    if (std::max(lus[k], 0) < definis[k]) {
      QORERR_MOD::QORERR_SIGNALER(MSG_TAILLE_DEFINIS, 0, 0,
                         std::string(noms[k]) + " " + std::to_string(lus[k]) + " < " + std::to_string(definis[k]) +
                             " definis");
      return false;
    }
  const std::int64_t octets = MDL_OCTETS_MAXIMA(MDL_TYPE_PB, lus[0], lus[1], lus[2]);
  const std::int64_t zone = QRN::QRN_OCTETS_ZONE(KB);
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KA, e);
  const std::int64_t limite = e == 0 ? (KA.lire(6) > 0 ? KA.lire(6) : taille) : 0;
  const std::int64_t decollement = 4 * std::int64_t(std::max(lus[2], 0)) + 8;
  if (octets <= zone && sommet + decollement <= limite) return true;
  QORERR_MOD::QORERR_SIGNALER(MSG_TAILLE_MEMOIRE, 0, 0,
                     std::to_string(lus[0]) + " " + std::to_string(lus[1]) + " " + std::to_string(lus[2]) + " (" +
                         std::to_string(octets) + " octets, memoire de calcul " + std::to_string(zone) + " octets)");
  return false;
}

// A kernel structure smaller than the model's maxima is made anew with them,
// its objects kept (through the structure record of the base).
void MDL_AGRANDIR_NOYAU(VueV VA, VueK KA, VueV WB, VueK KB) {
  int type = 0, n = 0, b = 0, s = 0, e = 0;
  QRN::QRN_DEF_STRUCTURE(0, type, n, b, s, WB, KB, e);
  if (e != 0 || (n >= MDL_NB_MAX_NOEUD && b >= MDL_NB_MAX_BAR && s >= MDL_NB_MAX_APPUI)) return;
  bool erreur = false;
  MDL_VOISINS_MOD::VOISINS().BD_RECONSTRUIRE_STRUCTURE(VA, KA, WB, KB, erreur);
  // Kept as they were: the command's maxima follow the model's.
  if (erreur) NMA[0] = MDL_NB_MAX_NOEUD, NMA[1] = MDL_NB_MAX_BAR, NMA[2] = MDL_NB_MAX_APPUI;
}

}  // namespace

// Given again, the command keeps what is defined: the numbering of the
// objects defined stays, the per-bar tables grow, the uplift codes of the
// supports defined come into the new uplift table, and a kernel structure
// smaller than the new maxima is made anew with its objects. Maxima below the
// objects defined are refused (message 1124), so are maxima whose tables
// would not fit the work memory (message 1125): nothing changes then.
void MDL_DEF_PARAM_STRUCTURE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  ier = MDL_OK;
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
  std::int32_t lus[3] = {0, 0, 0};
  double nombres[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, WB, KB, ier);
    if (ier != 0) return;
    if (DEC_MOD::DEC_ETAT_LECTEUR.type != DEC_MOD::JETON_NOMBRE) {
      // The token stays pending for the principal decoder; nothing changes.
      QORERR_MOD::QORERR_SIGNALER(MSG_PARAM_STRUCTURE, PARAM_VALEUR_INCORRECTE);
      return;
    }
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    nombres[i] = DEC_MOD::DEC_ETAT_LECTEUR.dernier_nombre;
    if (!DEC_MOD::DEC_ENTIER(nombres[i], lus[i])) return DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  }
  if (!MDL_TAILLE_ADMISE(lus, KA, KB)) return DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  MDL_SIGNALER_TAILLE_INUTILE(nombres, lus);
  const std::int32_t ancien_max_appuis = std::max(NMA[2], 0);
  std::copy(lus, lus + 3, NMA);
  MDL_NB_MAX_NOEUD = NMA[0];
  MDL_NB_MAX_BAR = NMA[1];
  MDL_NB_MAX_APPUI = NMA[2];

  int e = 0;
  PRS_MOD::PRS_REALLOUER(NMA[0], NMA[1], NMA[2], e);
  if (e != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_PARAM_STRUCTURE, PARAM_MEMOIRE_SECONDAIRE);
    ier = MDL_ARRET;
    return;
  }
  // Per-bar tables of the other owners (fire data, materials) and the fibres.
  for (const auto& o : MDL_VOISINS_MOD::MDL_ABONNES_BARRES())
    if (e == 0 && o.DIMENSIONNER) o.DIMENSIONNER(NMA[1], e);
  if (e == 0) MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB_REALLOUER(MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB, NMA[1], e, NMA[1]);
  if (e != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_PARAM_STRUCTURE, PARAM_MEMOIRE_PRIMAIRE);
    ier = MDL_ARRET;
    return;
  }
  // The uplift table: NMA(3) zeroed integers of the decoding work memory,
  // with the codes of the supports already defined.
  const bool decollement = QOR_TGA_MOD::TGA_OK_DCOL();
  const std::int32_t ancien_l0 = QOR_TGA_MOD::TGA_L0DCOL();
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(true);
  if (QOR_TGA_MOD::TGA_OK_DCOL()) {
    std::int32_t indice = 0;
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, NMA[2], VAKA_MOD::GENRE_ENTIER, indice, VA, KA, e);
    QOR_TGA_MOD::TGA_FIXER_L0DCOL(indice - 1);
    if (decollement && ancien_l0 > 0)
      for (std::int32_t j = 1; j <= std::min({MDL_NB_APPUI, ancien_max_appuis, NMA[2]}); ++j)
        KA(indice - 1 + j) = KA(ancien_l0 + j);
  }
  MDL_AGRANDIR_NOYAU(VA, KA, WB, KB);
}

void MDL_DESALLOC_PARAM_STRUCTURE(int& ier) {
  ier = MDL_OK;
  PRS_MOD::PRS_LIBERER();
  MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB_VIDER(MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB);
  for (const auto& o : MDL_VOISINS_MOD::MDL_ABONNES_BARRES())
    if (o.VIDER) o.VIDER();
}

void MDL_DECODAGE_OPTION_CALCUL(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  using DEC_MOD::TDM_ITDIM;
  ier = MDL_OK;
  MDL_NB_POINTS_ETUDE = 0;
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
  if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE <= 0) {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, WB, KB, ier);
    if (ier != 0) return;
  }
  QOR_SAUVER_PARAM_ERREUR(KA);
  const auto& jeton = DEC_MOD::DEC_ETAT_LECTEUR;
  if (jeton.type != DEC_MOD::JETON_MOT) {
    QORERR_MOD::QORERR_SIGNALER(MSG_OPTION_CALCUL, 1);
    return;
  }
  TDM_ITDIM.effacer();
  // The maximum of study points of the structure in place is carried over.
  int max_points = 0;
  {
    int type = 0, n = 0, b = 0, s = 0, e = 0;
    QRN::QRN_DEF_STRUCTURE(0, type, n, b, s, WB, KB, e);
    if (e == 0 && (type == QOR_TYPE_PB::PB_PLAN || type == QOR_TYPE_PB::PB_GRILLE || type == QOR_TYPE_PB::PB_ESPACE)) {
      QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(0, max_points, KB, e);
      if (e != 0) max_points = 0;
    }
  }
  const auto* ligne = std::find_if(std::begin(TYPES), std::end(TYPES),
                                   [&](const LigneType& t) { return t.code_mot == jeton.code; });
  if (ligne == std::end(TYPES)) {
    QORERR_MOD::QORERR_SIGNALER(MSG_OPTION_CALCUL, 1);
    return;
  }
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  MDL_TYPE_PB = ligne->type;
  MDL_NB_COORD = ligne->nb_coord;
  for (int k = 4; k <= 13; ++k) TDM_ITDIM(k) = ligne->itdim[k - 4];
  MDL_NB_DDL = 3 * MDL_NB_COORD - 3;
  MDL_NB_DDL_SYM = MDL_NB_DDL * (MDL_NB_DDL + 1) / 2;
  TDM_ITDIM(1) = MDL_NB_COORD;
  TDM_ITDIM(2) = MDL_NB_DDL;
  TDM_ITDIM(3) = MDL_NB_DDL_SYM;
  TDM_ITDIM(14) = MDL_NB_COORD - 2;
  TDM_ITDIM(15) = 2 * MDL_NB_COORD - 1;
  TDM_ITDIM(16) = MDL_NB_DDL + 1;
  std::copy(TDM_ITDIM.v.begin(), TDM_ITDIM.v.end(), MDL_MODELE_MOD::MDL_OPTIONS_CALCUL.begin());
  MDL_MODE_ACTIVATION = 0;

  // A new kernel structure in an emptied kernel zone.
  {
    std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
    int e = 0;
    VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, e);
    VAKA_MOD::VAKA_INITIALISER(taille, util, KB, e);
    int type = MDL_TYPE_PB, n = MDL_NB_MAX_NOEUD, b = MDL_NB_MAX_BAR, s = MDL_NB_MAX_APPUI;
    // Without a node or a bar among the maxima (no STRUCTURE, or one with a
    // zero) the kernel makes no structure: said so, not as a memory shortage.
    if (n < 1 || b < 1)
      QORERR_MOD::QORERR_SIGNALER(MSG_OPTION_CALCUL, OPTION_SANS_STRUCTURE);
    else
      QRN::QRN_DEF_STRUCTURE(1, type, n, b, s, WB, KB, e);
    if (e != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_OPTION_CALCUL, 2);
      // No kernel structure was made (the zone is emptied): back to the
      // state before any OPTIONS, so that nothing runs on it.
      MDL_TYPE_PB = 0;
      MDL_NB_COORD = MDL_NB_DDL = MDL_NB_DDL_SYM = 0;
      MDL_MODELE_MOD::MDL_OPTIONS_CALCUL = {};
    }
    if (max_points > 0) {
      QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(1, max_points, KB, e);
      if (e != 0) QORERR_MOD::QORERR_SIGNALER(MSG_OPTION_CALCUL, 2);
    }
  }
  MDL_NB_NOEUD = 0;
  MDL_NB_BAR = 0;
  MDL_NB_APPUI = 0;
  PRS_MOD::PRS_EFFACER();

  // Every bar of the new structure starts with an inactive, empty fibre
  // record (records of an earlier structure are emptied too: its bars and
  // their characteristics are gone with the kernel zone).
  {
    using namespace MDL_BAR_FIBRE_MOD;
    auto& table = MDL_TAB_BAR_FIB;
    int e = 0;
    for (std::int32_t i = 1; i <= MDL_NB_MAX_BAR; ++i) {
      BAR_FIB fib;
      MDL_LIRE_BAR_FIBRE(table, fib, i, e);
      MDL_BAR_FIB_VIDER(fib);
      MDL_BAR_FIB_FIXER_ACTIF(fib, false);
      if (e == FIB_ABSENT)
        MDL_AJOUTER_BAR_FIBRE(table, fib, i, e);
      else
        MDL_FIXER_BAR_FIBRE(table, fib, i, e);
    }
    if (e != 0) {
      ier = e;
      return;
    }
  }

  // The page layout again, keeping the general title.
  int lg = 0;
  QOR_LIRE_LG_TITRE_GEN(lg);
  std::string titre;
  QOR_LIREECRIRE_TITRE_GENERAL(0, lg, titre, CAR);
  int v1 = 0, v2 = 0, v3 = 0, v4 = 0, e = 0;
  GST_INIT_PARAM_FORMAT_PAGE(0, v1, v2, v3, v4, VA, KA, CAR, e);
  v1 = 17;
  v2 = std::max(128, v2);
  GST_INIT_PARAM_FORMAT_PAGE(1, v1, v2, v3, v4, VA, KA, CAR, e);
  if (e == 0)
    QOR_LIREECRIRE_TITRE_GENERAL(1, lg, titre, CAR);
  else
    QORERR_MOD::QORERR_SIGNALER(MSG_OPTION_CALCUL, e + 2);
}
