// The generalised-stress definition command: decoding loop, the stored
// definition read, groups applied bar by bar, the definition written.
//
// Coefficient slots of the grammar: component m (1..n + 1, its position
// among the efforts of the problem type, then the constant term) of set l
// (0 first) is read into TVD_X(2 + 7 l + m), TVD_ICLE(2 + 7 l + m) = 1 marking
// it given.
//
// Choices made where the command's description leaves them open:
//  - a bar number the structure does not hold is refused (message 1090/5)
//    and the bar skipped; the structure's numbering is not changed;
//  - a stored definition with fewer bars than the structure keeps its types
//    and coefficients, its bar table extended to the structure's bar count;
//  - a stored definition of another problem type is written back only when
//    every bar it types is given a type again by the command (the other
//    bars' coefficients are sized for the old components); otherwise message
//    1090/4 and nothing is written;
//  - a first line whose next word starts no group ends the command as after
//    a number and a title alone;
//  - a definition number outside the keys of the base (1..262,144) is
//    reported (1090/5) and nothing is read or written.
// Faults not reproduced: a stored definition that cannot be read is
// reported (1090/3) and never replaced by a write; a failed write is
// reported (1090/3).
#include "Comb_Charg/QOR_DEF_COEFF_CTRG.hpp"

#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Comb_Charg/CMB_DEC_COMB_CHARG_MOD.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace {

namespace G = QOR_CTRG_CONTR_GEN_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_IMSG;
using DEC_MOD::TVD_X;

enum : int { MSG_CTRG = 1090 };
enum : int {
  SC_REDEFINITION = 2,  // warning: the definition was stored
  SC_BD = 3,            // the base failed
  SC_INCOMPATIBLE = 4,  // the definition does not fit the structure
  SC_NUMERO = 5,        // a number that cannot be used
  SC_REDEF_BARRE = 6,   // warning: the bar had a type
  SC_SYNTAXE = 8,
  SC_COMPOSANTE = 9,    // warning: a component that is not an effort
};
using namespace CMB_DEC_COMB_CHARG_MOD;
constexpr std::int32_t POS_APRES_GROUPE[5] = {0, 0, CTRG_POS_APRES_GROUPE_2, CTRG_POS_APRES_GROUPE_3,
                                              CTRG_POS_APRES_GROUPE_4};  // by type 2, 3, 4
constexpr std::int32_t NB_SLOTS = 24;
constexpr int NB_DRAPEAUX = 7, NB_DRAPEAUX_SIGNALES = 6;

void LOC_MESSAGE(int sous_code, int valeur = 0) { QORERR_MOD::QORERR_SIGNALER(MSG_CTRG, sous_code, valeur); }

// ---- module data -------------------------------------------------------------------------------
struct EtatCommande {
  G::CONT_GEN_STR definition;           // empty between commands
  std::int32_t numero = 0;              // the definition number once read
  std::int32_t nb_jeux = 0;             // coefficient sets of the group being decoded
  std::vector<std::int32_t> marques;    // type given to each internal bar so far
  bool marques_creees = false;
};
EtatCommande ETAT;

// What one execution of the command has learnt.
struct Execution {
  int type_pb = 0, n = 0;              // problem type of the structure, its effort components
  bool numero_lu = false;
  bool ecrire = true;                  // the end writes the definition
  bool autre_type = false;             // the stored definition is of another problem type
  std::vector<bool> retypees;          // internal bars given a type by this command
  std::string titre;
  bool titre_donne = false;
};

// Case 1: the definition number; its stored definition read. False when the
// command must end at once, as at its end.
bool LOC_NUMERO(Execution& x) {
  x.numero_lu = true;
  std::int32_t numero = 0;
  DEC_MOD::DEC_ENTIER(TVD_X(CTRG_X_NUMERO), numero, "numero de contrainte generalisee");
  ETAT.numero = numero;
  G::QOR_CTRG_VIDER(ETAT.definition);
  if (numero < 1 || numero > G::CTRG_NUM_MAX) {
    LOC_MESSAGE(SC_NUMERO, numero);
    x.ecrire = false;
    return true;
  }
  bool existe = false;
  int s = 0;
  G::QOR_CTRG_LIRE_EN_BD(ETAT.definition, numero, existe, s);
  if (s != 0) {
    // What is stored could not be read: it must not be replaced.
    LOC_MESSAGE(SC_BD);
    G::QOR_CTRG_VIDER(ETAT.definition);
    x.ecrire = false;
    return true;
  }
  if (!existe) return true;
  LOC_MESSAGE(SC_REDEFINITION, numero);
  if (!x.titre_donne) {
    std::int32_t lg = 0;
    G::QOR_CTRG_LIRE_TITRE(ETAT.definition, lg);
    x.titre.assign(std::size_t(lg), ' ');
    G::QOR_CTRG_LIRE_TITRE(ETAT.definition, lg, x.titre);
  }
  if (ETAT.definition.TYPE_PB != x.type_pb) {
    LOC_MESSAGE(SC_INCOMPATIBLE);
    x.autre_type = true;
  }
  std::int32_t lg = 0;
  G::QOR_CTRG_LIRE_LST_TYP_CONTRG(ETAT.definition, lg);
  ETAT.marques.assign(std::size_t(lg), 0);
  G::QOR_CTRG_LIRE_LST_TYP_CONTRG(ETAT.definition, lg, ETAT.marques);
  ETAT.marques_creees = true;
  if (ETAT.definition.NB_BAR != lg) {
    LOC_MESSAGE(SC_INCOMPATIBLE);
    return false;
  }
  return true;
}

// The definition covers every bar of the structure: created for a new
// definition, extended for a stored one with fewer bars. False after a
// failed allocation.
bool LOC_COUVRIR_STRUCTURE() {
  const std::int32_t nb = MDL_MODELE_MOD::MDL_NB_BAR;
  if (!ETAT.marques_creees) {
    int s = 0;
    G::QOR_CTRG_ALLOUER_NB_BAR(ETAT.definition, nb, s);
    if (s != 0) return false;
    ETAT.marques.assign(std::size_t(nb), 0);
    ETAT.marques_creees = true;
    return true;
  }
  while (ETAT.definition.NB_BAR < nb) {
    bool ok = true;
    G::QOR_CTRG_ALLOUER_BARRE_SUP_AU_CONT_GEN_STR(ETAT.definition, ok);
    if (!ok) return false;
    G::QOR_CTRG_FIXER_PARAM(ETAT.definition, std::nullopt, ETAT.definition.NB_BAR + 1);
  }
  if (ETAT.marques.size() < std::size_t(nb)) ETAT.marques.resize(std::size_t(nb), 0);
  return true;
}

// Cases 2, 3, 4: the group's type T given to its bars with the coefficients
// read. False when the command must end without writing (message given).
bool LOC_GROUPE(Execution& x, std::int32_t T, VUES::VueV VA) {
  ETAT.nb_jeux = T - 1;
  if (x.n <= 0) return true;  // no problem type: reported at the start
  std::vector<std::int32_t> numeros;
  if (TVD_ICLE(CTRG_ICLE_TOUT) == 1) {
    const auto& ext = PRS_MOD::PRS_LST_NUM_EXT_BAR;
    numeros.assign(ext.begin(), ext.begin() + std::min<std::ptrdiff_t>(MDL_MODELE_MOD::MDL_NB_BAR, std::ptrdiff_t(ext.size())));
  } else {
    for (double v : MDL_MODELE_MOD::MDL_LISTE_LUE(VA)) {
      std::int32_t u = 0;
      DEC_MOD::DEC_ENTIER(v, u, "numero de barre");
      numeros.push_back(u);
    }
  }
  const std::int32_t c = G::QOR_CTRG_NB_COEFFS(T, x.n);
  for (const std::int32_t u : numeros) {
    if (u <= 0) {
      LOC_MESSAGE(SC_NUMERO, u);
      continue;
    }
    if (!LOC_COUVRIR_STRUCTURE()) {
      LOC_MESSAGE(SC_INCOMPATIBLE);
      return false;
    }
    std::int32_t i = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(u, i);
    if (i < 1) {
      LOC_MESSAGE(SC_NUMERO, u);  // not a bar of the structure
      continue;
    }
    if (i > ETAT.definition.NB_BAR || std::size_t(i) > ETAT.marques.size()) {
      LOC_MESSAGE(SC_INCOMPATIBLE);
      return false;
    }
    if (ETAT.marques[std::size_t(i - 1)] != 0) LOC_MESSAGE(SC_REDEF_BARRE, u);
    ETAT.marques[std::size_t(i - 1)] = T;
    G::QOR_CTRG_FIXER_TYP_CONTRG(ETAT.definition, i, T);
    if (x.retypees.size() < std::size_t(i)) x.retypees.resize(std::size_t(i), false);
    x.retypees[std::size_t(i - 1)] = true;
    if (G::QOR_CTRG_LIRE_NB_COEFFS(ETAT.definition, i) != c) {
      bool ok = true;
      G::QOR_CTRG_CREER_NCOEFFS(ETAT.definition, i, c, ok);
      if (!ok) {
        LOC_MESSAGE(SC_INCOMPATIBLE);
        return false;
      }
    }
    std::int32_t j = 1;
    for (std::int32_t l = 0; l < T - 1; ++l)
      for (std::int32_t m = 1; m <= x.n + 1; ++m, ++j) {
        const int k = 7 * l + m - 1;  // from the first coefficient slot
        if (TVD_ICLE(CTRG_ICLE_COEF_DONNE + k) == 1)
          G::QOR_CTRG_FIXER_COEF(ETAT.definition, i, j, TVD_X(CTRG_X_COEFS + k));
      }
  }
  return true;
}

// End of the command: the definition written (when it may be).
void LOC_TERMINER(const Execution& x) {
  ETAT.marques.clear();
  ETAT.marques_creees = false;
  bool ecrire = x.ecrire;
  if (ecrire && x.autre_type)
    for (std::int32_t i = 1; i <= ETAT.definition.NB_BAR; ++i)
      if (G::QOR_CTRG_TYP_CONTRG(ETAT.definition, i) != 0 &&
          (std::size_t(i) > x.retypees.size() || !x.retypees[std::size_t(i - 1)])) {
        LOC_MESSAGE(SC_INCOMPATIBLE);  // a bar left with the old components' coefficients
        ecrire = false;
        break;
      }
  if (!ecrire) {
    G::QOR_CTRG_VIDER(ETAT.definition);
    return;
  }
  G::QOR_CTRG_FIXER_TITRE(ETAT.definition, x.titre);
  G::QOR_CTRG_FIXER_PARAM(ETAT.definition, x.type_pb, std::nullopt);
  int s = 0;
  G::QOR_CTRG_ECRIRE_EN_BD(ETAT.definition, ETAT.numero, s);
  if (s != 0) {
    LOC_MESSAGE(SC_BD);
    return;  // the record stays until the next command reads
  }
  G::QOR_CTRG_VIDER(ETAT.definition);
}

void LOC_ABANDONNER() {
  ETAT.marques.clear();
  ETAT.marques_creees = false;
  G::QOR_CTRG_VIDER(ETAT.definition);
}

}  // namespace

void QOR_DEF_COEFF_CTRG(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = CMB_DEC_COMB_CHARG_MOD::GRAM_CTRG();
  g.debut_commande(ier);
  Execution x;
  x.type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  x.n = G::QOR_CTRG_NB_EFFORTS(x.type_pb);
  LOC_ABANDONNER();
  if (x.type_pb != QOR_TYPE_PB::PB_PLAN && x.type_pb != QOR_TYPE_PB::PB_GRILLE && x.type_pb != QOR_TYPE_PB::PB_ESPACE) {
    LOC_MESSAGE(SC_INCOMPATIBLE);  // no computation options yet: nothing can be written
    x.ecrire = false;
    x.n = 0;
  }
  DEC_MOD::DEC_LG_CHAINE = 0;
  std::int32_t position = CTRG_POS_DEBUT;
  for (bool premier = true;; premier = false) {
    for (int s = 1; s <= NB_SLOTS; ++s) TVD_X(s) = 0, TVD_ICLE(s) = 0;
    if (premier) TVD_X(CTRG_X_NUMERO) = 1.0;
    const int cas = g.decoder(position, NB_SLOTS, NB_DRAPEAUX, CAR, VA, KA, ier);
    if (ier != 0) {
      LOC_ABANDONNER();  // the input failed: nothing written
      return;
    }
    if (premier && DEC_MOD::DEC_LG_CHAINE > 0) {
      x.titre.assign(CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE));
      x.titre_donne = true;
    }
    bool continuer = true;
    if (cas == CTRG_CAS_NUMERO || (cas == CTRG_CAS_FIN && !x.numero_lu)) {
      continuer = LOC_NUMERO(x) && cas != CTRG_CAS_FIN;
      position = CTRG_POS_GROUPES;
    } else if (cas >= 2 && cas <= 4) {
      if (!LOC_GROUPE(x, cas, VA)) {
        LOC_ABANDONNER();
        return;
      }
      position = POS_APRES_GROUPE[cas];
    } else if (cas == CTRG_CAS_SYNTAXE) {
      LOC_MESSAGE(SC_SYNTAXE);
      position = CTRG_POS_GROUPES;
    } else {
      continuer = false;  // case 5: the end
    }
    for (int f = 1; f <= NB_DRAPEAUX_SIGNALES; ++f)
      if (TVD_IMSG(f) != 0) LOC_MESSAGE(SC_COMPOSANTE, f);
    if (!continuer) break;
  }
  LOC_TERMINER(x);
}
